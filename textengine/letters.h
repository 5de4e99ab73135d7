#pragma once

#include "keystate.h"

#include <QString>

#include <array>

// One of the six Esperanto letters with a diacritic: the F-key that types
// it, the base letter that the x-system writes before its x, and the letter
// itself, small and capital. Each letter is one precomposed character.
struct EsperantoLetter
{
    int functionKey; // 1 for F1 ... 6 for F6
    char16_t base;   // small: c g h j s u
    char16_t small;
    char16_t capital;

    constexpr TKeyCode keyCode() const { return TKeyCode(vkF1 + functionKey - 1); }
    constexpr char16_t capitalBase() const { return char16_t(base - u'a' + u'A'); }
};

// The one letter table: the keys, the menu, the About box and the x-system
// conversion all read it. F1..F6 run in this order, not the alphabetical
// one; the frame's caption lists them the same way and must stay in step.
inline constexpr std::array<EsperantoLetter, 6> esperantoLetters{{
    {1, u's', u'\u015D', u'\u015C'}, // F1: ŝ Ŝ
    {2, u'g', u'\u011D', u'\u011C'}, // F2: ĝ Ĝ
    {3, u'u', u'\u016D', u'\u016C'}, // F3: ŭ Ŭ
    {4, u'j', u'\u0135', u'\u0134'}, // F4: ĵ Ĵ
    {5, u'h', u'\u0125', u'\u0124'}, // F5: ĥ Ĥ
    {6, u'c', u'\u0109', u'\u0108'}, // F6: ĉ Ĉ
}};

constexpr bool tableRunsFromF1ToF6()
{
    for (std::size_t i = 0; i < esperantoLetters.size(); ++i) {
        if (esperantoLetters[i].functionKey != int(i) + 1)
            return false;
    }
    return true;
}
static_assert(tableRunsFromF1ToF6(), "letterForKey finds a key's letter by its place in the table");

// The letter that a key-down stands for: F1..F6 give ŝ ĝ ŭ ĵ ĥ ĉ, with
// Shift held the capitals; every other key gives 0. Only Shift chooses the
// case: Ctrl, Alt and the rest are ignored.
constexpr char16_t letterForKey(TKeyCode key, TShiftState shift)
{
    if (key < vkF1 || key >= vkF1 + esperantoLetters.size())
        return 0;
    const EsperantoLetter &letter = esperantoLetters[key - vkF1];
    return shift.contains(ssShift) ? letter.capital : letter.small;
}

// The text with each of the six letters as its base letter: "Ĉu ŝi" gives
// "Cu si", as it is typed without hats.
inline QString withoutHats(QString text)
{
    for (const EsperantoLetter &letter : esperantoLetters) {
        text.replace(QChar(letter.small), QChar(letter.base));
        text.replace(QChar(letter.capital), QChar(letter.capitalBase()));
    }
    return text;
}

// The letter with its hat for a base letter ('c' gives 'ĉ', 'U' gives 'Ŭ'),
// or 0 for a letter that takes none.
inline char16_t hattedLetter(QChar base)
{
    const char16_t small = base.toLower().unicode();
    for (const EsperantoLetter &letter : esperantoLetters) {
        if (letter.base == small)
            return base.isUpper() ? letter.capital : letter.small;
    }
    return 0;
}

// One of the twelve letters with a hat. They lie between the first and the
// last of them in Unicode's order: a character outside needs no closer look,
// as most of a text's do not.
inline bool isHattedLetter(QChar c)
{
    if (c.unicode() < u'Ĉ' || c.unicode() > u'ŭ')
        return false;
    for (const EsperantoLetter &letter : esperantoLetters) {
        if (c == QChar(letter.small) || c == QChar(letter.capital))
            return true;
    }
    return false;
}

constexpr bool hattedLettersLieBetween(char16_t first, char16_t last)
{
    for (const EsperantoLetter &letter : esperantoLetters) {
        if (letter.small < first || letter.small > last || letter.capital < first ||
            letter.capital > last)
            return false;
    }
    return true;
}
static_assert(hattedLettersLieBetween(u'Ĉ', u'ŭ'));

// c g h j s take a circumflex, alone or as the h-system's pairs with h.
inline bool takesCircumflex(QChar c)
{
    const char16_t small = c.toLower().unicode();
    return small == u'c' || small == u'g' || small == u'h' || small == u'j' || small == u's';
}

inline bool isLetterH(QChar c)
{
    return c == u'h' || c == u'H';
}

// The letter that starts at `at` as other tools write it, and how many
// characters it takes there: a base letter with a combining circumflex
// (U+0302) or, for u, a combining breve (U+0306) or caron (U+030C); or ǔ Ǔ,
// u with a caron, precomposed. Gives 0 where none starts.
inline char16_t mendedLetterAt(QStringView text, qsizetype at, qsizetype &length)
{
    const QChar c = text[at];
    length = 1;
    if (c == u'\u01D4' || c == u'\u01D3')
        return c == u'\u01D4' ? u'\u016D' : u'\u016C';
    if (at + 1 >= text.size())
        return 0;
    const char16_t mark = text[at + 1].unicode();
    const bool isU = c == u'u' || c == u'U';
    if (isU ? mark != 0x0306 && mark != 0x030C : mark != 0x0302 || !takesCircumflex(c))
        return 0;
    length = 2;
    return hattedLetter(c);
}

// The text with each letter written otherwise (mendedLetterAt) as the one
// letter it stands for, as the conversions give it back.
inline QString withLettersMended(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        const char16_t letter = mendedLetterAt(text, i, length);
        result += letter ? QChar(letter) : text[i];
        i += length - 1;
    }
    return result;
}
