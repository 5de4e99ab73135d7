#include "lettermodel.h"

#include "wordcounts.h"

#include <cmath>

namespace {

// Esperanto's alphabet, its six letters with hats among them.
// 0 is no letter; the edges of a word and any other character have numbers
// of their own.
constexpr std::u16string_view alphabet = u"abcdefghijklmnoprstuvzĉĝĥĵŝŭ";
constexpr std::uint32_t wordEdge = alphabet.size() + 1;
constexpr std::uint32_t otherCharacter = alphabet.size() + 2;
static_assert(otherCharacter < (1u << 5), "a letter's number takes five bits");

} // namespace

LetterModel::LetterModel()
    : m_seen(std::size_t(1) << (order * bitsPerLetter)),
      m_contexts(std::size_t(1) << ((order - 1) * bitsPerLetter))
{ }

std::uint32_t LetterModel::symbolOf(QChar c)
{
    // Every letter of every counted form is looked up: the small letters of
    // ASCII at once.
    const char16_t small = c.unicode() < 0x80 ? c.unicode() | 0x20 : c.toLower().unicode();
    if (small >= u'a' && small <= u'z') {
        static const std::array<std::uint32_t, 26> ascii = [] {
            std::array<std::uint32_t, 26> numbers{};
            for (char16_t letter = u'a'; letter <= u'z'; ++letter) {
                const std::size_t at = alphabet.find(letter);
                numbers[letter - u'a'] =
                    at == std::u16string_view::npos ? otherCharacter : std::uint32_t(at + 1);
            }
            return numbers;
        }();
        return ascii[small - u'a'];
    }
    const std::size_t at = alphabet.find(small);
    return at == std::u16string_view::npos ? otherCharacter : std::uint32_t(at + 1);
}

std::vector<std::uint32_t> LetterModel::symbolsOf(QStringView word)
{
    std::vector<std::uint32_t> symbols;
    symbols.reserve(std::size_t(word.size()) + 2);
    symbols.push_back(wordEdge);
    for (const QChar c : word)
        symbols.push_back(symbolOf(c));
    symbols.push_back(wordEdge);
    return symbols;
}

void LetterModel::learn(const WordCounts &counts)
{
    counts.forEachForm([this](const QString &form, qint64 count) {
        if (count > 0)
            learnWord(symbolsOf(form));
    });
}

void LetterModel::learnWord(const std::vector<std::uint32_t> &symbols)
{
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        Run context = 0;
        for (int length = 0; length < order && std::size_t(length) <= i; ++length) {
            if (length > 0)
                context |= symbols[i - std::size_t(length)] << ((length - 1) * bitsPerLetter);
            const Run run = (context << bitsPerLetter) | symbols[i];
            Context &after = m_contexts[context];
            ++after.total;
            if (m_seen[run]++ == 0) {
                ++after.kinds;
                m_letterKinds += length == 0;
            }
        }
    }
}

// Witten and Bell's smoothing: a context that many kinds of letter followed
// leaves more to the shorter context, down to any letter alike.
double LetterModel::probability(const std::uint32_t *history, int length,
                                std::uint32_t letter) const
{
    double lower = 1.0 / double(m_letterKinds + 1);
    Run context = 0;
    for (int used = 0; used <= length; ++used) {
        if (used > 0)
            context |= history[length - used] << ((used - 1) * bitsPerLetter);
        const Context after = m_contexts[context];
        if (after.total == 0)
            break;
        const double seen = double(m_seen[(context << bitsPerLetter) | letter]);
        lower = (seen + double(after.kinds) * lower) / double(after.total + after.kinds);
    }
    return lower;
}

double LetterModel::logLikelihood(QStringView word) const
{
    const std::vector<std::uint32_t> symbols = symbolsOf(word);
    double sum = 0;
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        const int length = int(std::min<std::size_t>(i, order - 1));
        sum += std::log(probability(&symbols[i - std::size_t(length)], length, symbols[i]));
    }
    return sum;
}
