#include "spellingsuggestions.h"

#include "hatreading.h"
#include "letters.h"
#include "textwords.h"
#include "xsystem.h"

#include <algorithm>

namespace {

// The readings the dictionary knows but the word itself, the most frequent
// first.
QStringList otherKnownReadings(const QString &word, const WordKnowledge &dictionary)
{
    QStringList known = readWord(word, dictionary).known;
    known.removeAll(word);
    return known;
}

// The word with one of its letters with a hat turned into another of the
// six, as the wrong F-key gives it ("ĉranko" for "ŝranko"). The most
// frequent first.
QStringList otherHats(const QString &word, const WordKnowledge &dictionary)
{
    QStringList known;
    for (qsizetype i = 0; i < word.size(); ++i) {
        for (const EsperantoLetter &letter : esperantoLetters) {
            const bool capital = word[i].isUpper();
            const QChar other(capital ? letter.capital : letter.small);
            if (withoutHats(QString(word[i])) == QString(word[i]) || other == word[i])
                continue;
            QString candidate = word;
            candidate[i] = other;
            if (isReadAsWord(candidate, dictionary))
                known.append(candidate);
        }
    }
    std::stable_sort(known.begin(), known.end(), [&](const QString &a, const QString &b) {
        return dictionary.isMoreFrequent(a, b);
    });
    return known;
}

class Suggestions
{
public:
    Suggestions(const QString &word, qsizetype most) : m_word(word), m_most(most) { }

    void add(const QString &suggestion)
    {
        if (m_list.size() < m_most && suggestion != m_word && !m_list.contains(suggestion))
            m_list.append(suggestion);
    }

    void add(const QStringList &suggestions)
    {
        for (const QString &suggestion : suggestions)
            add(suggestion);
    }

    QStringList list() const { return m_list; }

private:
    const QString &m_word;
    const qsizetype m_most;
    QStringList m_list;
};

// A word read only from its parts counts where its roots are common: a typo
// in a long word too often reads as some other rare roots.
bool isKnownWord(const QString &word, const WordKnowledge &dictionary)
{
    constexpr qint64 commonRoot = 20;
    if (!isReadAsWord(word, dictionary))
        return false;
    return !dictionary.knowsOnlyByParts(word) || dictionary.partsFrequency(word) >= commonRoot;
}

} // namespace

bool isFlaggedWord(const QString &word, const WordKnowledge &dictionary)
{
    // A catalogue's access key ("Ĉi_am") or a name of code ("auto_logout"):
    // not a writer's word, as code is not.
    if (word.size() < 2 || accessKeyMarkIn(word) >= 0)
        return false;
    bool allCapitals = true;
    for (const QChar c : word) {
        if (c.isDigit())
            return false;
        allCapitals = allCapitals && !c.isLower();
    }
    return !allCapitals && !isKnownWord(word, dictionary);
}

QStringList spellingSuggestions(const QString &word, const WordKnowledge &dictionary,
                                const QStringList &spellerSuggestions, qsizetype most)
{
    Suggestions suggestions(word, most);
    if (word.size() > longestWord)
        return suggestions.list();
    const QString fromX = fromXSystem(word);
    if (fromX != word) {
        if (isReadAsWord(fromX, dictionary))
            suggestions.add(fromX);
        suggestions.add(otherKnownReadings(fromX, dictionary));
    }
    suggestions.add(otherKnownReadings(word, dictionary));
    suggestions.add(otherHats(word, dictionary));
    const QString bare = withoutHats(word);
    if (bare != word)
        suggestions.add(otherKnownReadings(bare, dictionary));
    suggestions.add(spellerSuggestions);
    return suggestions.list();
}
