#pragma once

#include "hatreading.h"

// A word of the result that has more than one reading.
struct AmbiguousWord
{
    qsizetype position = 0;
    qsizetype length = 0;
    QStringList choices; // as WordReading::choices
};

struct HatsRestored
{
    QString text;
    QList<AmbiguousWord> ambiguous;
};

// The text with its words read as above. A text whose words read as the
// h-system more often than as bare text is read as the h-system alone. Left
// as they are: everything isLeftAloneByDictionary names, words of one
// letter, words with digits or with q w x y (no Esperanto word has them) and
// words the dictionary does not know. `position`, if given, moves with the
// text: a word may grow shorter ("ch" is one letter). `progress`, if given,
// follows the reading, and stops it when cancelled (the result is then of
// no use).
HatsRestored restoreHats(const QString &text, const WordKnowledge &dictionary,
                         qsizetype *position = nullptr, WorkProgress *progress = nullptr);
