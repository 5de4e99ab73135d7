#pragma once

#include <QString>

#include <utility>

class QTextDocument;

// The text of [from, to) in a document, lines as U+2029, read from that part
// of the document alone: a paragraph of many megabytes is not copied whole.
QString textBetween(const QTextDocument &document, int from, int to);

// [from, to) widened to the white space at both ends, by at most
// `widestWordReach` characters each side: the words that it cuts are read
// whole, and a pasted run of megabytes without a space costs no more than
// a word.
constexpr int widestWordReach = 1024;
std::pair<int, int> widenedToWhiteSpace(const QTextDocument &document, int from, int to);
