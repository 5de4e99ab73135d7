#pragma once

#include <QString>

class QTextDocument;

// The text of [from, to) in a document, lines as U+2029, read from that part
// of the document alone: a paragraph of many megabytes is not copied whole.
QString textBetween(const QTextDocument &document, int from, int to);
