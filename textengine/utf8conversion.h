#pragma once

#include <QByteArray>
#include <QByteArrayView>

class WordKnowledge;

// The window's conversions applied to UTF-8 text as it comes from a file:
// exactly what the window's functions give for the same text, bytes that
// nothing changes (a byte-order mark, CRLF line ends) kept as they came.
enum class FileConversion { FromXSystem, ToXSystem, Hats };

// Checks that text is UTF-8, a piece at a time: a piece may end inside a
// sequence, which the next one finishes. No overlong forms, no surrogates,
// nothing above U+10FFFF.
class Utf8Check
{
public:
    // False once some bytes are not UTF-8.
    bool add(QByteArrayView piece);
    // False too where the text ended inside a sequence.
    bool finish();
    // The line (from 1) of the first bytes that are not UTF-8, or 0.
    qsizetype badLine() const { return m_badLine; }

private:
    QByteArray m_cut; // the start of a sequence that the last piece cut
    qsizetype m_line = 1;
    qsizetype m_badLine = 0;
};

// The line (from 1) of the first bytes that are not UTF-8, or 0 where all are.
qsizetype firstLineNotUtf8(QByteArrayView bytes);

// `bytes` must be UTF-8 (firstLineNotUtf8 gives 0). The x-system both ways
// reads only the words that hold something to convert, so most of a long
// text is copied as it is; the dictionary's hats read the whole text, as the
// window does, since its words tell whether it is in the h-system.
QByteArray convertedUtf8(QByteArrayView bytes, FileConversion conversion,
                         const WordKnowledge *dictionary = nullptr);

// The x-system either way, a piece of UTF-8 at a time, so that a file of
// any size is converted in little memory: what add() and finish() give,
// joined, is what convertedUtf8 gives for the pieces joined. Each piece's
// last word waits for the next piece, where it may go on.
class XSystemPieces
{
public:
    explicit XSystemPieces(FileConversion conversion);
    QByteArray add(QByteArrayView piece);
    QByteArray finish();

private:
    const FileConversion m_conversion;
    QByteArray m_lastWord;
};
