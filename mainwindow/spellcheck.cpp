/*
 * Decides which words are flagged, emitting changed() when the switch flips or a word is ignored.
 */
#include "spellcheck.h"

#include "spellingsuggestions.h"

void SpellCheck::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    emit changed();
}

bool SpellCheck::flags(const QString &word, const WordKnowledge &dictionary) const
{
    // The dictionary is asked last.
    return m_on && !m_ignored.contains(word) && isFlaggedWord(word, dictionary);
}

void SpellCheck::ignore(const QString &word)
{
    m_ignored.insert(word);
    emit changed();
}
