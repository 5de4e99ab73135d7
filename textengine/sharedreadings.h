#pragma once

#include "hatreading.h"

#include <QHash>
#include <QMutex>

#include <array>

// The readings of the words that the stored readings lack, worked out once
// for all the threads that read one text. Each such word asks the dictionary
// of many of its readings, and the dictionary answers a few threads at a
// time: a word read anew by each thread, or again after a thread forgot it,
// was most of a long text's reading. Beyond `mostWords` words, a part of them is
// forgotten at once: the memory stays flat whatever the text.
class SharedReadings
{
public:
    explicit SharedReadings(const WordKnowledge &dictionary, qsizetype mostWords);

    // readWord's reading of `word`; safe from any thread.
    WordReading of(const QString &word, Typed typed);

private:
    // The words are spread over parts, each with a lock of its own, so that
    // the threads seldom wait for one another.
    struct Part
    {
        QMutex lock;
        QHash<QString, WordReading> readings[2]; // by Typed
    };
    static constexpr size_t partCount = 16;

    Part &partOf(const QString &word);

    const WordKnowledge &m_dictionary;
    const qsizetype m_mostWordsInAPart;
    std::array<Part, partCount> m_parts;
};
