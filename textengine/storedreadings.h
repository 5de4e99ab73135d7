#pragma once

#include "hatreading.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The readings of the words of counted text, worked out once when the
// program is built, with the dictionary it reads: reading a text then asks
// Hunspell only about the words they do not hold. They hold words in small
// letters, or with a capital first (as a sentence begins); a name's reading
// is no word's, so each is worked out as it is typed. They are of use only
// with the very dictionary they were worked out with, named by a digest of
// what it reads (`source`).
//
// The table is one piece of memory, searched where it lies (a resource of
// the program), with nothing to read or build first.
class StoredReadings
{
public:
    // No readings, where `data` is no table of them. The data must outlive
    // the readings: they are searched where they lie.
    explicit StoredReadings(QByteArrayView data = {});
    explicit StoredReadings(QByteArray &&) = delete;

    QByteArray source() const;
    qsizetype size() const { return m_count; }
    std::optional<WordReading> find(QStringView word, Typed typed) const;

    // A word, as readWord reads it as bare text and as the h-system.
    struct Entry
    {
        QString word;
        WordReading bare;
        WordReading hSystem;
    };
    // The table of `entries`, each word once, for `source`. The choices of
    // a reading are not stored: they are made from the rest (choicesFor).
    static QByteArray write(const QByteArray &source, QList<Entry> entries);

    // Whether the table may hold a word in this form: no capital but the
    // first letter, and no longer than any word.
    static bool mayHold(QStringView word);

private:
    class Cursor;
    qsizetype placeOf(qsizetype index) const;
    quint32 slot(qsizetype index) const;

    QByteArrayView m_data;
    qsizetype m_count = 0;
    qsizetype m_slotCount = 0;
};
