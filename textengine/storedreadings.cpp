#include "storedreadings.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

// The table: "VHR3", the source's digest (20 bytes), the number of words
// (32 bits), each word's place (32 bits, in 16-bit units from where the
// words begin), the slots of the words' hashes (below), then the words in
// order (of their UTF-16 units). A word is 16-bit units, all little-endian:
// its flags, its letters (a length, then the letters), and its reading as
// bare text, then as the h-system unless the two are one. A reading is its
// flags, the reading chosen (a length, or `sameAsWord`), then the number of
// known readings and each (as the chosen one). A reading's choices are not
// stored: they are made from the known readings and the word, as readWord
// makes them (choicesFor).
//
// The slots are at least four thirds of the words, a power of two, each 32
// bits: 0 where empty, else one more than the number of a word whose hash
// (wordHash) leads there, or to a slot before it with no empty slot
// between. A word is found in two looks at the table (its slot, then the
// word), where a search in order took seventeen, each at a place of its own
// in 6 MB: most of that search's time was spent waiting for the memory.

namespace {

constexpr char magic[] = "VHR3";
constexpr qsizetype magicSize = 4;
constexpr qsizetype digestSize = 20;
constexpr qsizetype headerSize = magicSize + digestSize + 4;
constexpr quint16 sameAsWord = 0xffff;

enum WordFlag : quint16 { OneReadingForBoth = 1 };
enum ReadingFlag : quint16 { IsWord = 1, Ambiguous = 2, KnownByCountsAlone = 4 };

// FNV-1a over the UTF-16 units: the same wherever the table is read.
quint32 wordHash(QStringView word)
{
    quint32 hash = 2166136261u;
    for (const QChar c : word) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

qsizetype slotCountFor(qsizetype words)
{
    qsizetype count = 1;
    while (3 * count < 4 * words)
        count *= 2;
    return count;
}

bool sameReading(const WordReading &a, const WordReading &b)
{
    return a.chosen == b.chosen && a.known == b.known && a.isWord == b.isWord &&
        a.ambiguous == b.ambiguous && a.choices == b.choices;
}

class Writer
{
public:
    void unit(quint16 value)
    {
        const quint16 little = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
    }

    void letters(QStringView word)
    {
        unit(quint16(word.size()));
        for (const QChar c : word)
            unit(c.unicode());
    }

    void form(const QString &form, const QString &word)
    {
        if (form == word)
            unit(sameAsWord);
        else
            letters(form);
    }

    void reading(const QString &word, const WordReading &reading)
    {
        unit((reading.isWord ? IsWord : 0) | (reading.ambiguous ? Ambiguous : 0) |
             (reading.knownByCountsAlone ? KnownByCountsAlone : 0));
        form(reading.chosen, word);
        unit(quint16(reading.known.size()));
        for (const QString &known : reading.known)
            form(known, word);
    }

    void place(quint32 value)
    {
        const quint32 little = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
    }

    QByteArray &bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

// Reads a word's units in turn.
class StoredReadings::Cursor
{
public:
    Cursor(QByteArrayView data, qsizetype at) : m_data(data), m_at(at) { }

    quint16 unit()
    {
        const quint16 value = qFromLittleEndian<quint16>(m_data.data() + m_at);
        m_at += 2;
        return value;
    }

    QString letters(quint16 length)
    {
        QString letters(length, Qt::Uninitialized);
        for (QChar &c : letters)
            c = QChar(unit());
        return letters;
    }

    QString form(const QString &word)
    {
        const quint16 length = unit();
        return length == sameAsWord ? word : letters(length);
    }

    WordReading reading(const QString &word)
    {
        WordReading reading;
        const quint16 flags = unit();
        reading.isWord = flags & IsWord;
        reading.ambiguous = flags & Ambiguous;
        reading.knownByCountsAlone = flags & KnownByCountsAlone;
        reading.chosen = form(word);
        const quint16 known = unit();
        reading.known.reserve(known);
        for (quint16 i = 0; i < known; ++i)
            reading.known.append(form(word));
        if (reading.ambiguous)
            reading.choices = choicesFor(word, reading.known);
        return reading;
    }

    void skipReading()
    {
        unit();
        skipForm();
        for (quint16 known = unit(); known > 0; --known)
            skipForm();
    }

    // Compares the word's letters that follow with `other`, by UTF-16 units.
    int compareLetters(QStringView other)
    {
        const quint16 length = unit();
        const qsizetype common = std::min<qsizetype>(length, other.size());
        for (qsizetype i = 0; i < common; ++i) {
            const char16_t mine = unit();
            if (mine != other[i].unicode())
                return mine < other[i].unicode() ? -1 : 1;
        }
        return length == other.size() ? 0 : (length < other.size() ? -1 : 1);
    }

private:
    void skipForm()
    {
        const quint16 length = unit();
        if (length != sameAsWord)
            m_at += 2 * length;
    }

    QByteArrayView m_data;
    qsizetype m_at;
};

StoredReadings::StoredReadings(QByteArrayView data)
{
    if (data.size() < headerSize || !data.startsWith(QByteArrayView(magic, magicSize)))
        return;
    const quint32 count = qFromLittleEndian<quint32>(data.data() + magicSize + digestSize);
    const qsizetype slotCount = slotCountFor(count);
    if (data.size() < headerSize + 4 * (qsizetype(count) + slotCount))
        return;
    m_data = data;
    m_count = count;
    m_slotCount = slotCount;
}

QByteArray StoredReadings::source() const
{
    return m_count ? m_data.sliced(magicSize, digestSize).toByteArray() : QByteArray();
}

bool StoredReadings::mayHold(QStringView word)
{
    return word.size() <= longestWord &&
        std::none_of(word.begin() + std::min<qsizetype>(1, word.size()), word.end(),
                     [](QChar c) { return c.isUpper(); });
}

qsizetype StoredReadings::placeOf(qsizetype index) const
{
    const quint32 place = qFromLittleEndian<quint32>(m_data.data() + headerSize + 4 * index);
    return headerSize + 4 * (m_count + m_slotCount) + 2 * qsizetype(place);
}

quint32 StoredReadings::slot(qsizetype index) const
{
    return qFromLittleEndian<quint32>(m_data.data() + headerSize + 4 * (m_count + index));
}

std::optional<WordReading> StoredReadings::find(QStringView word, Typed typed) const
{
    if (!m_count || !mayHold(word))
        return std::nullopt;
    const qsizetype last = m_slotCount - 1;
    for (qsizetype at = wordHash(word) & last;; at = (at + 1) & last) {
        const quint32 held = slot(at);
        if (!held)
            return std::nullopt;
        Cursor cursor(m_data, placeOf(held - 1));
        const quint16 flags = cursor.unit();
        if (cursor.compareLetters(word) == 0) {
            const QString written = word.toString();
            if (typed == Typed::HSystem && !(flags & OneReadingForBoth))
                cursor.skipReading();
            return cursor.reading(written);
        }
    }
}

QByteArray StoredReadings::write(const QByteArray &source, QList<Entry> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.word < b.word; });
    Writer table;
    Writer body;
    table.bytes().append(magic, magicSize);
    table.bytes().append(source.leftJustified(digestSize, '\0', true));
    table.place(quint32(entries.size()));
    std::vector<quint32> hashSlots(size_t(slotCountFor(entries.size())), 0);
    const size_t last = hashSlots.size() - 1;
    for (qsizetype index = 0; index < entries.size(); ++index) {
        size_t at = wordHash(entries[index].word) & last;
        while (hashSlots[at])
            at = (at + 1) & last;
        hashSlots[at] = quint32(index + 1);
    }
    for (const Entry &entry : std::as_const(entries)) {
        table.place(quint32(body.bytes().size() / 2));
        const bool one = sameReading(entry.bare, entry.hSystem);
        body.unit(one ? OneReadingForBoth : 0);
        body.letters(entry.word);
        body.reading(entry.word, entry.bare);
        if (!one)
            body.reading(entry.word, entry.hSystem);
    }
    for (const quint32 held : hashSlots)
        table.place(held);
    return table.bytes() + body.bytes();
}
