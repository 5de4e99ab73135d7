#pragma once

#include <QStringView>

#include <array>
#include <string_view>

// Esperanto's grammatical endings, in one place for everything that reads a
// word by its end: the reading of compounds, the grammar around a word and
// the hats.

// The endings of a verb in a tense or the conditional: -as -is -os -us.
inline constexpr std::array<std::u16string_view, 4> finiteVerbEndings{u"as", u"is", u"os", u"us"};

// The endings of an adverbial participle: -ante -inte -onte -ate -ite -ote.
inline constexpr std::array<std::u16string_view, 6> participleAdverbEndings{
    u"ante", u"inte", u"onte", u"ate", u"ite", u"ote",
};

// Every grammatical ending, longest first so that "ojn" is tried before "o".
inline constexpr std::array<std::u16string_view, 16> grammaticalEndings{
    u"ojn", u"ajn", u"oj", u"on", u"aj", u"an", u"en", u"as",
    u"is",  u"os",  u"us", u"o",  u"a",  u"e",  u"i",  u"u",
};

inline QStringView asView(std::u16string_view ending)
{
    return QStringView(ending.data(), qsizetype(ending.size()));
}

// Whether `word` ends as a verb in a tense or the conditional, with at
// least `rootLength` letters before the ending.
inline bool hasFiniteVerbEnding(QStringView word, qsizetype rootLength = 0)
{
    for (const std::u16string_view ending : finiteVerbEndings) {
        if (word.size() >= qsizetype(ending.size()) + rootLength && word.endsWith(asView(ending)))
            return true;
    }
    return false;
}

// Whether `word` ends in a grammatical ending, with at least one letter of
// its own before it.
inline bool hasGrammaticalEnding(QStringView word)
{
    for (const std::u16string_view ending : grammaticalEndings) {
        if (word.size() > qsizetype(ending.size()) && word.endsWith(asView(ending)))
            return true;
    }
    return false;
}

// Whether `word` is an ending and nothing else, as after an acronym and a
// hyphen ("KD-on", "USB-n"): a grammatical ending, or the accusative's -n.
inline bool isEndingAlone(QStringView word)
{
    if (word == u"n")
        return true;
    for (const std::u16string_view ending : grammaticalEndings) {
        if (word == asView(ending))
            return true;
    }
    return false;
}

// Whether `word` ends as a noun: -o, -oj, -on, -ojn.
inline bool hasNounEnding(QStringView word)
{
    for (const std::u16string_view ending : {u"o", u"oj", u"on", u"ojn"}) {
        if (word.endsWith(asView(ending)))
            return true;
    }
    return false;
}
