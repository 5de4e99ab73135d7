#pragma once

#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

class WordCounts;

// How likely a run of letters is to be an Esperanto word, as the letters of
// the counted forms tell: each letter after the three before it. For words
// that neither the dictionary nor the counts know (a new compound, a word
// Hunspell rejects), whose hats nothing else can put back.
class LetterModel
{
public:
    LetterModel();

    // Each form the counts have, once whatever its count: a few words met
    // very often would teach little about the letters of new ones.
    void learn(const WordCounts &counts);

    // The natural logarithm of how likely the letters of `word`, in any
    // case, are to make a word.
    double logLikelihood(QStringView word) const;

private:
    // A run of up to four letters, each as a number of five bits, 0 for none.
    using Run = std::uint32_t;
    static constexpr int order = 4;
    static constexpr int bitsPerLetter = 5;

    struct Context
    {
        std::uint32_t total = 0; // letters seen after it
        std::uint32_t kinds = 0; // different ones among them
    };

    static std::uint32_t symbolOf(QChar c);
    static std::vector<std::uint32_t> symbolsOf(QStringView word);
    void learnWord(const std::vector<std::uint32_t> &symbols);
    double probability(const std::uint32_t *history, int length, std::uint32_t letter) const;

    std::vector<std::uint32_t> m_seen; // by Run: how often it was seen
    std::vector<Context> m_contexts;   // by Run of up to three letters
    std::uint32_t m_letterKinds = 0;
};
