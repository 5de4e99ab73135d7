#pragma once

#include "wordknowledge.h"

#include <QStringList>

// Whether the spell-check flags a word: a word the dictionary does not know,
// of two letters or more, not all capitals, without digits nor an access-key
// mark.
bool isFlaggedWord(const QString &word, const WordKnowledge &dictionary);

// What to offer for a flagged word, at most `most`, each once, in this order:
// its reading as the x-system ("cxiuj" is "ĉiuj"), its readings with hats,
// the most frequent first ("sangi" is "ŝanĝi"), the word with a letter's hat
// on another letter, as the F-key beside the right one gives ("ĉranko" is
// "ŝranko"), its hats taken off and read again, then the spell-checker's own.
QStringList spellingSuggestions(const QString &word, const WordKnowledge &dictionary,
                                const QStringList &spellerSuggestions, qsizetype most = 5);
