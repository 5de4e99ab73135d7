#include "hatsintext.h"

HatsRestored restoreHats(const QString &text, const WordKnowledge &dictionary, qsizetype *position,
                         WorkProgress *progress)
{
    // Two passes: what the whole text tells, then its words.
    if (progress)
        progress->setTotal(2 * text.size());
    HatEdits reading(text, dictionary);
    const TextHats kind = reading.survey({progress, 0}).kind();
    return applyEdits(text, reading.edits(kind, {progress, 1}), position);
}

HatsRestored restoreHats(const QString &sentences, const WordKnowledge &dictionary,
                         const TextHats &kind, RememberedReadings &readings)
{
    return applyEdits(sentences, HatEdits(sentences, dictionary, &readings).edits(kind));
}

void HatsSurvey::add(QStringView sentences)
{
    m_tally += HatEdits(sentences, m_dictionary, &m_readings).survey();
}
