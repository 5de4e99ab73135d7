#pragma once

#include "utf8conversion.h"
#include "wordknowledge.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

// How a file's bytes stand for its characters: UTF-8, Latin-3 (latin3.h),
// or, as read by FromAny, UTF-8 unless the text is not UTF-8 from its first
// character beyond ASCII on, and then Latin-3.
enum class TextEncoding { Utf8, Latin3, Utf8OrLatin3 };

// One file's conversion a piece at a time, each piece checked as it is
// read: the encoding it is read in, a conversion of its characters (none:
// only the encoding changes), and the encoding it is written in. The hats
// and FromAny learn from the whole text first: they are given the pieces
// twice, to survey() and then to add().
class CheckedConversion
{
public:
    // `dictionary` is asked for the hats' dictionary, and for FromAny's
    // where a text holds exactly one pair of broken UTF-8; it may give none.
    CheckedConversion(std::optional<FileConversion> conversion, TextEncoding input,
                      TextEncoding output, std::function<const WordKnowledge *()> dictionary = {});

    bool surveysFirst() const;
    // False once the text has failed its check.
    bool survey(QByteArrayView piece);
    bool endSurvey();

    // The piece converted, or nothing once the text has failed its check.
    std::optional<QByteArray> add(QByteArrayView piece);
    std::optional<QByteArray> finish();

    enum class Problem { None, NotUtf8, NotLatin3, LacksInLatin3 };
    Problem problem() const { return m_problem; }
    // The line (from 1) where the problem is.
    qsizetype badLine() const { return m_badLine; }

private:
    bool checked(QByteArrayView piece);
    bool finishCheck();
    std::optional<QByteArray> converted(QByteArrayView utf8, bool last);
    std::optional<QByteArray> written(std::optional<QByteArray> utf8, bool last);
    bool fail(Problem problem, qsizetype line);

    const std::optional<FileConversion> m_conversion;
    TextEncoding m_input;
    const TextEncoding m_output;
    const std::function<const WordKnowledge *()> m_dictionary;
    Utf8Check m_utf8;
    qsizetype m_latin3Lines = 0; // line ends read, for Latin-3's lines
    qsizetype m_notLatin3Line = 0;
    AnySurvey m_anySurvey;
    std::optional<HatsPieces> m_hats;
    std::optional<NotationPieces> m_notations;
    Latin3Pieces m_latin3;
    Problem m_problem = Problem::None;
    qsizetype m_badLine = 0;
};
