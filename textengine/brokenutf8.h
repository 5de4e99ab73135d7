#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// UTF-8 that a tool read as Windows-1252 or Latin-1 and saved again: each
// of the twelve letters, two bytes in UTF-8, became two characters, "Ä‰"
// for ĉ (C4 89), "Å­" for ŭ (C5 AD, the second a soft hyphen), "Åœ" for Ŝ.
// In Latin-1 the second is a control character (U+0089 for ĉ's 89), and so
// it is in Windows-1252 for the byte 9D that it leaves undefined (ĝ, ŝ).

// The letter that the pair at `at` stands for, or 0.
char16_t brokenLetterAt(QStringView text, qsizetype at);

// How many such pairs a text holds.
qsizetype brokenPairsIn(QStringView text);

// Whether to mend the pairs of a text. "Ä" and a sign after it may be what
// the writer wrote: a text's pairs are mended where it holds several, or
// where the word that one mends becomes is a word.
struct BrokenUtf8
{
    qsizetype pairsInText = 0;
    // Whether a word, its pair mended and without its punctuation, is a
    // word; none given, no word is.
    std::function<bool(const QString &word)> isWord;

    bool mends(QStringView mendedWord) const;
};
