#pragma once

#include "hatreading.h"
#include "sharedreadings.h"

#include <QHash>
#include <QStringView>

#include <deque>

// The readings of words, remembered, so that a text, or a file read in
// pieces, reads each of its words once. A reading found stays where it is
// until the readings are forgotten. Beyond `mostWords` words they are all
// forgotten at once, when the reader says it holds none (between
// sentences): the memory stays flat whatever the text. A word the stored
// readings lack is asked of `shared`, if given, which the other threads that
// read the same text ask too.
class RememberedReadings
{
public:
    static constexpr qsizetype mostWordsRemembered = qsizetype(1) << 17;

    explicit RememberedReadings(const WordKnowledge &dictionary,
                                qsizetype mostWords = mostWordsRemembered,
                                SharedReadings *shared = nullptr)
        : m_dictionary(dictionary), m_mostWords(mostWords), m_shared(shared)
    { }

    const WordReading &of(QStringView word, Typed typed)
    {
        Remembered &remembered = typed == Typed::HSystem ? m_hSystem : m_either;
        if (const auto found = remembered.places.constFind(word);
            found != remembered.places.constEnd())
            return *found.value();
        const QString &key = m_words.emplace_back(word.toString());
        WordReading &reading = remembered.readings.emplace_back(
            m_shared ? m_shared->of(key, typed) : readWord(key, m_dictionary, typed));
        remembered.places.insert(key, &reading);
        return reading;
    }

    // Forgets every reading if more words are remembered than the most.
    void forgetIfFull()
    {
        if (qsizetype(m_words.size()) <= m_mostWords)
            return;
        m_either = {};
        m_hSystem = {};
        m_words.clear();
    }

private:
    struct Remembered
    {
        QHash<QStringView, const WordReading *> places;
        std::deque<WordReading> readings;
    };

    const WordKnowledge &m_dictionary;
    const qsizetype m_mostWords;
    SharedReadings *const m_shared;
    std::deque<QString> m_words; // the keys of both
    Remembered m_either;
    Remembered m_hSystem;
};
