#pragma once

#include "hatsintext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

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
    bool scan(QByteArrayView bytes, qsizetype from);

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

// A run without white space longer than this (a hash, a block of base64, a
// file of one line) is no word: a file's conversions read it as words of at
// most this many bytes, each cut where the cut changes no letter, so that
// such a run costs no more memory than this. Only the rules of addresses and
// file names, which look at a whole word, see its parts apart.
constexpr qsizetype longestFileWord = qsizetype(4) << 20;

// The x-system either way, a piece of UTF-8 at a time, so that a file of
// any size is converted in little memory: what add() and finish() give,
// joined, is what convertedUtf8 gives for the pieces joined, however the
// text is cut. Each piece's last word waits for the next piece, where it
// may go on.
class XSystemPieces
{
public:
    explicit XSystemPieces(FileConversion conversion, qsizetype longestWord = longestFileWord);
    QByteArray add(QByteArrayView piece);
    QByteArray finish();

private:
    const FileConversion m_conversion;
    const qsizetype m_longestWord;
    QByteArray m_waiting;
};

// UTF-8 pieces as whole sentences (sentenceEnd): a piece's last sentence,
// and the bytes of a character that it cut, wait for the next piece. A
// byte-order mark is text, as convertedUtf8 reads it.
class SentencePieces
{
public:
    // The sentences that the pieces so far have finished; with `last`, all
    // that is left.
    QString add(QByteArrayView piece, bool last = false);

private:
    QByteArray m_cut;
    QString m_waiting;
};

// The dictionary's hats a piece of UTF-8 at a time, in two passes over the
// same pieces, so that a file of any size is read in little memory: first
// survey() each, which learns what the whole text tells (whether it is in
// the h-system, whether it has hats), then add() each again and finish().
// Joined, what add() and finish() give is what convertedUtf8 gives for the
// pieces joined, however the text is cut.
class HatsPieces
{
public:
    explicit HatsPieces(const WordKnowledge &dictionary);
    void survey(QByteArrayView piece);
    QByteArray add(QByteArrayView piece);
    QByteArray finish();

private:
    void endSurvey();

    const WordKnowledge &m_dictionary;
    HatsSurvey m_survey;
    SentencePieces m_surveyed;
    SentencePieces m_read;
    std::optional<TextHats> m_kind;
};
