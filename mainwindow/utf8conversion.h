#pragma once

#include <QByteArray>
#include <QByteArrayView>

class WordKnowledge;

// The window's conversions applied to UTF-8 text as it comes from a file:
// exactly what the window's functions give for the same text, bytes that
// nothing changes (a byte-order mark, CRLF line ends) kept as they came.
enum class FileConversion { FromXSystem, ToXSystem, Hats };

// The line (from 1) of the first bytes that are not UTF-8, or 0 where all are.
qsizetype firstLineNotUtf8(QByteArrayView bytes);

// `bytes` must be UTF-8 (firstLineNotUtf8 gives 0). The x-system both ways
// reads only the words that hold something to convert, so most of a long
// text is copied as it is; the dictionary's hats read the whole text, as the
// window does, since its words tell whether it is in the h-system.
QByteArray convertedUtf8(QByteArrayView bytes, FileConversion conversion,
                         const WordKnowledge *dictionary = nullptr);
