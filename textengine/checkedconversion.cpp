#include "checkedconversion.h"

#include "latin3.h"

#include <algorithm>

CheckedConversion::CheckedConversion(std::optional<FileConversion> conversion, TextEncoding input,
                                     TextEncoding output,
                                     std::function<const WordKnowledge *()> dictionary)
    : m_conversion(conversion), m_input(input), m_output(output),
      m_dictionary(std::move(dictionary))
{
    if (m_conversion == FileConversion::Hats)
        m_hats.emplace(*m_dictionary());
    else if (m_conversion && !surveysFirst())
        m_notations.emplace(*m_conversion);
}

bool CheckedConversion::surveysFirst() const
{
    return m_conversion == FileConversion::Hats || m_conversion == FileConversion::FromAny;
}

bool CheckedConversion::fail(Problem problem, qsizetype line)
{
    m_problem = problem;
    m_badLine = line;
    return false;
}

// Either encoding, while the text has not chosen; Latin-3's lines are
// counted on, for where UTF-8 failed.
bool CheckedConversion::checked(QByteArrayView piece)
{
    if (m_problem != Problem::None)
        return false;
    bool utf8 = m_input != TextEncoding::Latin3 && m_utf8.add(piece);
    if (m_input == TextEncoding::Utf8 && !utf8)
        return fail(Problem::NotUtf8, m_utf8.badLine());
    // Either: once a character beyond ASCII has proved UTF-8, the text is
    // UTF-8 or wrong, and Latin-3 no longer matters.
    const bool mayBeLatin3 = m_input == TextEncoding::Latin3 ||
        (m_input == TextEncoding::Utf8OrLatin3 && !m_utf8.sawBeyondAscii());
    if (mayBeLatin3 && !m_notLatin3Line) {
        if (const qsizetype line = firstLineNotLatin3(piece))
            m_notLatin3Line = m_latin3Lines + line;
        m_latin3Lines += std::count(piece.begin(), piece.end(), '\n');
    }
    if (m_input == TextEncoding::Latin3 && m_notLatin3Line)
        return fail(Problem::NotLatin3, m_notLatin3Line);
    return true;
}

// Where the text might be either, the first character beyond ASCII chose.
bool CheckedConversion::finishCheck()
{
    if (m_input == TextEncoding::Latin3)
        return true;
    const bool utf8 = m_utf8.finish();
    if (m_input == TextEncoding::Utf8OrLatin3) {
        if (utf8 || m_utf8.sawBeyondAscii())
            m_input = TextEncoding::Utf8;
        else if (!m_notLatin3Line)
            m_input = TextEncoding::Latin3;
        else
            return fail(Problem::NotLatin3, m_notLatin3Line);
    }
    return utf8 || m_input == TextEncoding::Latin3 || fail(Problem::NotUtf8, m_utf8.badLine());
}

bool CheckedConversion::survey(QByteArrayView piece)
{
    if (!checked(piece))
        return false;
    if (m_hats)
        m_hats->survey(piece);
    else
        m_anySurvey.add(piece);
    return true;
}

bool CheckedConversion::endSurvey()
{
    if (!finishCheck())
        return false;
    if (m_conversion == FileConversion::FromAny) {
        // Surveyed as bytes: a text read as Latin-3 has no byte C3, where
        // broken UTF-8 begins, and the carets are ASCII in either.
        m_anySurvey.add({}, true);
        const bool onePair = m_anySurvey.brokenPairs() == 1;
        const WordKnowledge *dictionary = onePair && m_dictionary ? m_dictionary() : nullptr;
        m_notations.emplace(*m_conversion, longestFileWord, m_anySurvey.reading(dictionary));
    }
    return true;
}

std::optional<QByteArray> CheckedConversion::add(QByteArrayView piece)
{
    if (!surveysFirst() && !checked(piece))
        return std::nullopt;
    if (m_input == TextEncoding::Latin3)
        return written(converted(utf8FromLatin3(piece), false), false);
    return written(converted(piece, false), false);
}

std::optional<QByteArray> CheckedConversion::finish()
{
    if (!surveysFirst() && !finishCheck())
        return std::nullopt;
    return written(converted({}, true), true);
}

std::optional<QByteArray> CheckedConversion::converted(QByteArrayView utf8, bool last)
{
    if (m_hats)
        return last ? m_hats->finish() : m_hats->add(utf8);
    if (m_notations)
        return last ? m_notations->finish() : m_notations->add(utf8);
    return utf8.toByteArray();
}

std::optional<QByteArray> CheckedConversion::written(std::optional<QByteArray> utf8, bool last)
{
    if (!utf8 || m_output != TextEncoding::Latin3)
        return utf8;
    std::optional<QByteArray> latin3 = m_latin3.add(*utf8);
    if (latin3 && last) {
        const std::optional<QByteArray> rest = m_latin3.finish();
        latin3 = rest ? std::optional(*latin3 + *rest) : std::nullopt;
    }
    if (!latin3)
        fail(Problem::LacksInLatin3, m_latin3.badLine());
    return latin3;
}
