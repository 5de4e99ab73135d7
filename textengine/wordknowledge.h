#pragma once

#include "endings.h"

#include <QString>
#include <QStringList>

class LetterModel;
class StoredReadings;

// No dictionary knows a word longer than this (Hunspell's own limit, which
// eodictionary.cpp checks): a longer run of letters (a hash, a line of
// base64) is read as it stands, at no cost that grows with it.
inline constexpr qsizetype longestWord = 100;

// What the readings of a word ask of a dictionary: whether it knows a form
// (in the case it is written in, as a spell-checker takes it) and how often
// the form occurs in real text.
class WordKnowledge
{
public:
    virtual ~WordKnowledge() = default;
    virtual bool knows(const QString &word) const = 0;
    // How often the form itself occurs, in any case.
    virtual qint64 count(const QString &word) const = 0;
    // How often the forms of its family occur ("ŝanĝo", "ŝanĝojn", "ŝanĝi").
    virtual qint64 familyCount(const QString &) const { return 0; }
    // How likely the second word is to follow the first, where either may be
    // read with hats or without ("la ĉelo", "ĉelo enhavas"), as
    // WordCounts::logFollows gives it; the same for all where nothing is
    // counted.
    virtual double logFollows(const QString &, const QString &) const { return 0; }
    // The letters of the counted forms, for words nothing else knows.
    virtual const LetterModel *letterModel() const { return nullptr; }
    // Known only as read from its parts, not as a listed word.
    virtual bool knowsOnlyByParts(const QString &) const { return false; }
    // For a word read from its parts: how often its rarest root occurs, and
    // its roots.
    virtual qint64 partsFrequency(const QString &) const { return 0; }
    virtual QStringList rootsOf(const QString &) const { return {}; }
    // What a spell-checker of its own offers for a word it does not know.
    virtual QStringList spellerSuggestions(const QString &) const { return {}; }
    // Readings of words worked out before with this very knowledge, if any.
    virtual const StoredReadings *storedReadings() const { return nullptr; }

    // A form that the counted text has often enough to be a word, though no
    // dictionary may list it: Hunspell rejects "larĝas" and "retpoŝtkonto",
    // which Esperanto builds as freely as any. A form with no ending is a
    // root cut from a compound ("marĝin-"), not a word.
    bool isCountedAsWord(const QString &word) const
    {
        constexpr qint64 countedAsWord = 3;
        return count(word) >= countedAsWord && hasGrammaticalEnding(word.toLower());
    }

    // Whether `a` is met more often than `b`: a form's own count weighs
    // against the other's; its family's speaks only where neither form was
    // ever seen.
    bool isMoreFrequent(const QString &a, const QString &b) const
    {
        const qint64 countA = count(a);
        const qint64 countB = count(b);
        if (countA != countB)
            return countA > countB;
        return countA == 0 && familyCount(a) > familyCount(b);
    }
};
