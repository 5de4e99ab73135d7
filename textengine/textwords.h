#pragma once

#include "wordguards.h"

#include <QString>
#include <QStringView>

// A letter of a word: a letter, or a combining mark on one.
inline bool isWordLetter(QChar c)
{
    return c.isLetter() || c.isMark();
}

// A word of two letters or more, all capitals ("SHA", "ĈU").
inline bool isAllCapitals(QStringView word)
{
    for (const QChar c : word) {
        if (!c.isUpper())
            return false;
    }
    return word.size() > 1;
}

// "_" or "&" between two letters of a run, which marks the access key of a
// menu's or a button's text in catalogues ("Ĉi_am", "Ĉi&on"): the letters on
// both sides are one word. Its first mark alone; a second ends the word.
inline bool isAccessKeyMark(QChar c)
{
    return c == u'_' || c == u'&';
}

inline bool isAccessKeyMarkAt(QStringView text, qsizetype at, qsizetype wordStart,
                              qsizetype chunkEnd)
{
    return isAccessKeyMark(text[at]) && at > wordStart && at + 1 < chunkEnd &&
        isWordLetter(text[at - 1]) && isWordLetter(text[at + 1]);
}

// The position of a word's access-key mark, or -1.
inline qsizetype accessKeyMarkIn(QStringView word)
{
    for (qsizetype i = 1; i + 1 < word.size(); ++i) {
        if (isAccessKeyMark(word[i]))
            return i;
    }
    return -1;
}

// A word's letters without its access-key mark ("Ĉi_am" reads as "Ĉiam"):
// a copy only where it has one.
class UnmarkedWord
{
public:
    explicit UnmarkedWord(QStringView word) : m_mark(accessKeyMarkIn(word)), m_letters(word)
    {
        if (m_mark < 0)
            return;
        m_copy = word.toString();
        m_copy.remove(m_mark, 1);
        m_letters = m_copy;
    }

    QStringView letters() const { return m_letters; }
    qsizetype mark() const { return m_mark; }

private:
    qsizetype m_mark;
    QStringView m_letters;
    QString m_copy;
};

// The words that the dictionary reads in a text: runs of letters (with the
// digits that stick to them, "mp3", and an access-key mark), in the chunks
// between white space that isLeftAloneByDictionary does not leave alone.
// "(kaj/aŭ)" holds two words. Calls `word(start, length)` for each, in order.
template<typename Word> void forEachTextWord(QStringView text, Word word)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        while (i < size && text[i].isSpace())
            ++i;
        const qsizetype chunkStart = i;
        while (i < size && !text[i].isSpace())
            ++i;
        if (isLeftAloneByDictionary(text.sliced(chunkStart, i - chunkStart)))
            continue;
        for (qsizetype j = chunkStart; j < i;) {
            while (j < i && !isWordLetter(text[j]) && !text[j].isDigit())
                ++j;
            const qsizetype start = j;
            bool marked = false;
            for (; j < i; ++j) {
                if (isWordLetter(text[j]) || text[j].isDigit())
                    continue;
                if (marked || !isAccessKeyMarkAt(text, j, start, i))
                    break;
                marked = true;
            }
            if (j > start)
                word(start, j - start);
        }
    }
}
