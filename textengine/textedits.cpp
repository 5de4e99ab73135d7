#include "textedits.h"

#include "letters.h"
#include "wordknowledge.h"

#include <algorithm>
#include <vector>

namespace {

// How a word and its replacement go side by side, letter by letter: a pair
// of the h-system is one letter of the replacement. Worked out as a table of
// the places (word, replacement) from which the rest still aligns, from the
// end back, so that a word of any length takes no deeper a call stack.
class Alignment
{
public:
    Alignment(QStringView word, QStringView reading) : m_word(word), m_reading(reading)
    {
        const qsizetype rows = word.size() + 1;
        const qsizetype columns = reading.size() + 1;
        if (word.size() > longestWord || reading.size() > longestWord)
            return;
        m_restAligns.assign(size_t(rows * columns), false);
        at(word.size(), reading.size()) = true;
        for (qsizetype i = word.size() - 1; i >= 0; --i) {
            for (qsizetype j = reading.size() - 1; j >= 0; --j)
                at(i, j) = (readsAsPair(i, j) && at(i + 2, j + 1)) ||
                    (readsAsLetter(i, j) && at(i + 1, j + 1));
        }
    }

    bool aligns() const { return !m_restAligns.empty() && restAligns(0, 0); }

    // Where `offset` in the word lies in the replacement; a pair read first
    // where both ways align.
    qsizetype placeOf(qsizetype offset) const
    {
        qsizetype j = 0;
        for (qsizetype i = 0; i < offset && i < m_word.size();) {
            if (readsAsPair(i, j) && restAligns(i + 2, j + 1)) {
                i += 2;
            } else {
                i += 1;
            }
            ++j;
        }
        return j;
    }

private:
    bool readsAsPair(qsizetype i, qsizetype j) const
    {
        const QChar c = m_word[i];
        return i + 1 < m_word.size() && takesCircumflex(c) && isLetterH(m_word[i + 1]) &&
            m_reading[j] == QChar(hattedLetter(c));
    }

    bool readsAsLetter(qsizetype i, qsizetype j) const
    {
        const QChar c = m_word[i];
        return m_reading[j] == c || m_reading[j] == QChar(hattedLetter(c));
    }

    bool restAligns(qsizetype i, qsizetype j) const
    {
        return i <= m_word.size() && j <= m_reading.size() &&
            m_restAligns[size_t(i * (m_reading.size() + 1) + j)];
    }

    std::vector<bool>::reference at(qsizetype i, qsizetype j)
    {
        return m_restAligns[size_t(i * (m_reading.size() + 1) + j)];
    }

    QStringView m_word;
    QStringView m_reading;
    std::vector<bool> m_restAligns;
};

qsizetype placeInReplacement(QStringView word, const QString &replacement, qsizetype offset)
{
    if (word == replacement)
        return offset;
    const Alignment alignment(word, replacement);
    if (!alignment.aligns())
        return std::min(offset, replacement.size());
    return alignment.placeOf(offset);
}

} // namespace

EditedText applyEdits(QStringView text, const QList<TextEdit> &edits, qsizetype *position)
{
    EditedText result;
    result.text.reserve(text.size());
    const qsizetype place = position ? *position : -1;
    qsizetype copiedUpTo = 0;
    const auto copyUpTo = [&](qsizetype to) {
        if (place >= copiedUpTo && place < to)
            *position = result.text.size() + (place - copiedUpTo);
        result.text.append(text.sliced(copiedUpTo, to - copiedUpTo));
        copiedUpTo = to;
    };
    for (const TextEdit &edit : edits) {
        copyUpTo(edit.position);
        const QStringView word = text.sliced(edit.position, edit.length);
        if (place >= edit.position && place < edit.position + edit.length)
            *position = result.text.size() +
                placeInReplacement(word, edit.replacement, place - edit.position);
        if (!edit.choices.isEmpty())
            result.ambiguous.append({result.text.size(), edit.replacement.size(), edit.choices});
        result.text.append(edit.replacement);
        copiedUpTo = edit.position + edit.length;
    }
    copyUpTo(text.size());
    if (place >= text.size())
        *position = result.text.size();
    return result;
}
