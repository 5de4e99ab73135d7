#include "sharedreadings.h"

#include <QMutexLocker>

#include <algorithm>

SharedReadings::SharedReadings(const WordKnowledge &dictionary, qsizetype mostWords)
    : m_dictionary(dictionary),
      m_mostWordsInAPart(std::max<qsizetype>(mostWords / qsizetype(partCount), 1))
{ }

SharedReadings::Part &SharedReadings::partOf(const QString &word)
{
    return m_parts[qHash(word) % partCount];
}

WordReading SharedReadings::of(const QString &word, Typed typed)
{
    if (std::optional<WordReading> reading = storedReading(word, m_dictionary, typed))
        return *std::move(reading);
    Part &part = partOf(word);
    QHash<QString, WordReading> &readings = part.readings[typed == Typed::HSystem ? 1 : 0];
    {
        const QMutexLocker locked(&part.lock);
        if (const auto found = readings.constFind(word); found != readings.constEnd())
            return *found;
    }
    // Worked out without the lock: two threads that meet a new word at once
    // both read it, to the same reading.
    WordReading reading = readWordAnew(word, m_dictionary, typed);
    const QMutexLocker locked(&part.lock);
    if (part.readings[0].size() + part.readings[1].size() >= m_mostWordsInAPart) {
        part.readings[0].clear();
        part.readings[1].clear();
    }
    readings.insert(word, reading);
    return reading;
}
