#pragma once

#include "wordguards.h"

#include <QStringView>

// A letter of a word: a letter, or a combining mark on one.
inline bool isWordLetter(QChar c)
{
    return c.isLetter() || c.isMark();
}

// The words that the dictionary reads in a text: runs of letters (with the
// digits that stick to them, "mp3"), in the chunks between white space that
// isLeftAloneByDictionary does not leave alone. "(kaj/aŭ)" holds two words.
// Calls `word(start, length)` for each, in order.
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
            while (j < i && (isWordLetter(text[j]) || text[j].isDigit()))
                ++j;
            if (j > start)
                word(start, j - start);
        }
    }
}
