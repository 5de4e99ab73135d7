/*
 * Converts text between accented Esperanto letters and their x-system spelling, one UTF-16 unit at
 * a time in a single pass. Both directions search the esperantoLetters table, whose lookups give 0
 * for a character it lacks, and the converters use that 0 as their test. Each builds a new string,
 * reads ahead in the source and moves its index past what it has consumed; nothing is kept between
 * calls.
 */
#include "xsystem.h"

#include "letters.h"

namespace {

constexpr char16_t combiningCircumflex = 0x0302;
constexpr char16_t combiningBreve = 0x0306;
constexpr char16_t smallUWithCaron = 0x01D4;
constexpr char16_t capitalUWithCaron = 0x01D3;

char16_t letterFor(char16_t base)
{
    for (const EsperantoLetter &letter : esperantoLetters) {
        if (letter.base == base)
            return letter.small;
        if (letter.capitalBase() == base)
            return letter.capital;
    }
    return 0;
}

char16_t baseOf(char16_t c)
{
    for (const EsperantoLetter &letter : esperantoLetters) {
        if (letter.small == c)
            return letter.base;
        if (letter.capital == c)
            return letter.capitalBase();
    }
    return 0;
}

bool isX(char16_t c)
{
    return c == u'x' || c == u'X';
}

// The mark that turns a base letter into its Esperanto letter.
char16_t markFor(char16_t base)
{
    // Anything but u gets the circumflex, so the caller must first know that the character is a
    // base letter.
    return base == u'u' || base == u'U' ? combiningBreve : combiningCircumflex;
}

// A place outside the text counts as no capital, so callers may ask for the neighbours of the
// first and last letter.
bool isCapital(const QString &text, qsizetype at)
{
    return at >= 0 && at < text.size() && text.at(at).isUpper();
}

} // namespace

QString fromXSystem(const QString &text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        const char16_t letter = letterFor(c);
        // At the end of the text this is 0, neither an x nor a mark, so a final base letter is
        // copied as it is.
        const char16_t next = i + 1 < size ? text.at(i + 1).unicode() : 0;
        if (letter && isX(next)) {
            // Only two x are taken with the letter: "cxxx" gives "cx" and then the third x, so
            // "cxx".
            const bool doubled = i + 2 < size && isX(text.at(i + 2).unicode());
            if (doubled) {
                result += QChar(c);
                result += QChar(next);
                i += 2;
            } else {
                result += QChar(letter);
                i += 1;
            }
        } else if (letter && next == markFor(c)) {
            result += QChar(letter);
            i += 1;
        } else if (c == smallUWithCaron) {
            result += QChar(u'ŭ');
        } else if (c == capitalUWithCaron) {
            result += QChar(u'Ŭ');
        } else {
            result += QChar(c);
        }
    }
    return result;
}

QString toXSystem(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 8);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (const char16_t base = baseOf(c)) {
            result += QChar(base);
            const bool capital = QChar(base).isUpper();
            // The neighbours come from the source, not the result, so an x already written has no
            // say.
            const bool amongCapitals = isCapital(text, i - 1) || isCapital(text, i + 1);
            result += QChar(capital && amongCapitals ? u'X' : u'x');
        } else if (letterFor(c) && i + 1 < size && isX(text.at(i + 1).unicode())) {
            // A literal pair keeps its x twice, which fromXSystem reads back as one.
            const QChar x = text.at(i + 1);
            result += QChar(c);
            result += x;
            result += x;
            i += 1;
        } else {
            result += QChar(c);
        }
    }
    return result;
}
