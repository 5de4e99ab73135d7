#pragma once

#include "brokenutf8.h"
#include "hatsintext.h"
#include "notations.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// The window's conversions applied to UTF-8 text as it comes from a file:
// exactly what the window's functions give for the same text, bytes that
// nothing changes (a byte-order mark, CRLF line ends) kept as they came.
// From a notation to the letters or back, from every notation at once, or
// the dictionary's hats (which is what reading the h-system is).
struct FileConversion
{
    enum class Kind { From, To, FromAny, Hats };
    Kind kind = Kind::From;
    Notation notation = Notation::XSystem;

    static const FileConversion FromXSystem;
    static const FileConversion ToXSystem;
    static const FileConversion FromAny;
    static const FileConversion Hats;
    static FileConversion from(Notation notation);
    static FileConversion to(Notation notation) { return {Kind::To, notation}; }

    bool operator==(const FileConversion &other) const
    {
        return kind == other.kind && notation == other.notation;
    }
    bool operator!=(const FileConversion &other) const { return !(*this == other); }
};
inline constexpr FileConversion FileConversion::FromXSystem{Kind::From, Notation::XSystem};
inline constexpr FileConversion FileConversion::ToXSystem{Kind::To, Notation::XSystem};
inline constexpr FileConversion FileConversion::FromAny{Kind::FromAny, Notation::XSystem};
inline constexpr FileConversion FileConversion::Hats{Kind::Hats, Notation::HSystem};
inline FileConversion FileConversion::from(Notation notation)
{
    return notation == Notation::HSystem ? Hats : FileConversion{Kind::From, notation};
}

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
    // Whether the bytes before the first that are not UTF-8 (or all) held
    // a character beyond ASCII: a text that is UTF-8 up to its first such
    // character may still be another encoding.
    bool sawBeyondAscii() const { return m_sawBeyondAscii; }

private:
    bool scan(QByteArrayView bytes, qsizetype from);

    QByteArray m_cut; // the start of a sequence that the last piece cut
    qsizetype m_line = 1;
    qsizetype m_badLine = 0;
    bool m_sawBeyondAscii = false;
};

// The line (from 1) of the first bytes that are not UTF-8, or 0 where all are.
qsizetype firstLineNotUtf8(QByteArrayView bytes);

// `bytes` must be UTF-8 (firstLineNotUtf8 gives 0). The notations read
// only the words that hold something to convert, so most of a long text is
// copied as it is; the dictionary's hats read the whole text, as the window
// does, since its words tell whether it is in the h-system. The dictionary
// is needed for the hats, and for FromAny where the text holds exactly one
// pair of broken UTF-8 (brokenutf8.h): without it, that pair stays.
// FromAny reads as the whole text tells (AnySurvey).
QByteArray convertedUtf8(QByteArrayView bytes, FileConversion conversion,
                         const WordKnowledge *dictionary = nullptr);

// What a text tells FromAny, learnt from all of it, a piece at a time, the
// last with `last`: how many pairs of broken UTF-8 it holds, and which of
// the carets it writes.
class AnySurvey
{
public:
    void add(QByteArrayView piece, bool last = false);
    // `dictionary`, if any, is asked about a word where one pair is all.
    AnyNotationReading reading(const WordKnowledge *dictionary) const;
    qsizetype brokenPairs() const { return m_pairs; }

private:
    void count(QByteArrayView bytes, qsizetype from, qsizetype to);

    qsizetype m_pairs = 0;
    qsizetype m_caretsBefore = 0;
    qsizetype m_caretsAfter = 0;
    QByteArray m_waiting; // the end of a piece, where a pair may begin
    char m_before = ' ';  // the byte before m_waiting
};

// The survey of a whole text; `dictionary`, if given, is asked for the
// dictionary only where the text holds one pair of broken UTF-8.
AnyNotationReading anyNotationReading(
    QStringView text, const std::function<const WordKnowledge *()> &dictionary = nullptr);

// A run without white space longer than this (a hash, a block of base64, a
// file of one line) is no word: a file's conversions read it as words of at
// most this many bytes, each cut where the cut changes no letter, so that
// such a run costs no more memory than this. Only the rules of addresses and
// file names, which look at a whole word, see its parts apart.
constexpr qsizetype longestFileWord = qsizetype(4) << 20;

// A notation either way, or FromAny, a piece of UTF-8 at a time, so that a
// file of any size is converted in little memory: what add() and finish()
// give, joined, is what convertedUtf8 gives for the pieces joined, however
// the text is cut. Each piece's last word waits for the next piece, where
// it may go on. FromAny reads as `reading` says, which the caller learns
// from the whole text first (AnySurvey).
class NotationPieces
{
public:
    explicit NotationPieces(FileConversion conversion, qsizetype longestWord = longestFileWord,
                            AnyNotationReading reading = {});
    QByteArray add(QByteArrayView piece);
    QByteArray finish();

private:
    const FileConversion m_conversion;
    const qsizetype m_longestWord;
    const AnyNotationReading m_reading;
    QByteArray m_waiting;
};

// UTF-8 as Latin-3, a piece at a time (latin3.h): gives nothing, and sets
// badLine(), once the text has a character that Latin-3 lacks.
class Latin3Pieces
{
public:
    std::optional<QByteArray> add(QByteArrayView piece);
    std::optional<QByteArray> finish();
    qsizetype badLine() const { return m_badLine; }

private:
    std::optional<QByteArray> encoded(const QString &text);

    QByteArray m_cut;
    QString m_waiting; // a base letter that a combining mark may follow
    bool m_started = false;
    qsizetype m_line = 1;
    qsizetype m_badLine = 0;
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
    ~HatsPieces();
    void survey(QByteArrayView piece);
    QByteArray add(QByteArrayView piece);
    QByteArray finish();

private:
    void endSurvey();

    const WordKnowledge &m_dictionary;
    std::unique_ptr<Readers> m_readers; // of both passes
    HatsSurvey m_survey;
    SentencePieces m_surveyed;
    SentencePieces m_read;
    std::optional<TextHats> m_kind;
};
