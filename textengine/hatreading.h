#pragma once

#include "wordknowledge.h"
#include "workprogress.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Puts back the hats of Esperanto typed without them: bare ("Cu vi sangis
// gin?") or in the h-system ("Chu vi shanghis ghin?"), as a dictionary reads
// the words.

// A root seen so often in the counted text is no accident of spelling.
inline constexpr qint64 rootSeenOften = 10;

// How a text was typed: without hats, or in the h-system (where a c g h j s
// without an h after it is itself); either may be.
enum class Typed { BareOrHSystem, HSystem };

// Every way a word may be read: each c g h j s as itself or with its hat, each
// ch gh hh jh sh as one letter with a hat, each u after a or e as ŭ. The word
// as written comes first. Letters typed with their hats keep them, and the
// case of each letter is kept ("CHU" reads "ĈU"). A word with more readings
// than `limit` gives itself alone: such a word is no Esperanto.
QStringList readingsOf(const QString &word, Typed typed = Typed::BareOrHSystem,
                       qsizetype limit = 4096);

// How a dictionary reads one word.
struct WordReading
{
    // What the word becomes: the most frequent reading the dictionary knows
    // (by the forms' own counts; by their families' where neither form was
    // seen); the word as written where the dictionary knows it and no other
    // reading is more frequent, and where no reading it knows was
    // ever seen in the counted text (English "came" is not "ĉame"). A word
    // that the dictionary builds from parts gives way to a reading it lists.
    QString chosen;
    // The readings the dictionary knows, the most frequent first; the word as
    // written among them if it is known. Where it knows none, the readings
    // the counted text has as words (knownByCountsAlone).
    QStringList known;
    // More than one reading is a word ("sin" and "ŝin"): the writer should
    // look.
    bool ambiguous = false;
    // For such a word, what the writer may choose from: the readings the
    // dictionary knows, then the word as written where it is none of them.
    QStringList choices;
    // The word as written is a word of the dictionary.
    bool isWord = false;
    // The known readings are forms of the counted text that the dictionary
    // does not list: it knows no reading of these letters.
    bool knownByCountsAlone = false;
};

WordReading readWord(const QString &word, const WordKnowledge &dictionary,
                     Typed typed = Typed::BareOrHSystem);

// Whether the reading of a word's letters takes it as a word: the
// dictionary knows it, or the counted text has it as a word where the
// dictionary knows no reading of the same letters ("larĝas", not "auto"
// beside "aŭto"). The spell-check asks this, to agree with the hats.
bool isReadAsWord(const QString &word, const WordKnowledge &dictionary);

// What a writer may choose from where a word has more than one reading that
// is a word (`known`): those, then the word as written where it is none of
// them. WordReading::choices, for an ambiguous word.
QStringList choicesFor(const QString &word, const QStringList &known);

// The reading the dictionary stored for `word`, if it stored one.
std::optional<WordReading> storedReading(const QString &word, const WordKnowledge &dictionary,
                                         Typed typed = Typed::BareOrHSystem);

// Whether a reading through an h-system pair may be what a writer of the
// h-system meant, though no counted text had it: a word of three letters or
// more with an ending other than -e. The few words without an ending are
// met often ("chu" for "ĉu"), and English has many ("chit"), and ends many
// in a silent e ("ache", "avalanche").
bool mayReadThroughPair(QStringView reading);

// readWord worked out anew, without the readings the dictionary stored.
WordReading readWordAnew(const QString &word, const WordKnowledge &dictionary,
                         Typed typed = Typed::BareOrHSystem);
