#pragma once

#include "hatedits.h"

#include <memory>
#include <vector>

class SharedReadings;

// The readings remembered for a text read in pieces at once: a set for each
// thread that reads, and the words read anew shared by all.
class Readers
{
public:
    // How much the sets remember: they and the shared words together no
    // more than one set alone (a file read a piece at a time, in flat
    // memory), or each as much (a text held whole, whose pieces read faster
    // for it).
    enum class Share { Together, Each };
    Readers(const WordKnowledge &dictionary, int count, Share share = Share::Together);
    ~Readers();
    int count() const { return int(m_readings.size()); }
    RememberedReadings &operator[](int reader) { return *m_readings[size_t(reader)]; }

    // How many threads read a text of `size` characters at once: as many as
    // the machine has cores but one, for pieces long enough to be worth a
    // thread, eight at most.
    static int forText(qsizetype size);

private:
    std::unique_ptr<SharedReadings> m_shared;
    std::vector<std::unique_ptr<RememberedReadings>> m_readings;
};

// The text with its words read as readWord reads them, and as the text
// around each decides. A text whose words read as the h-system more often
// than as bare text is read as the h-system alone. Left as they are:
// everything isLeftAloneByDictionary names, words of one letter, words with
// digits or with q w x y (no Esperanto word has them), words the dictionary
// does not know (but that a word in small letters with an ending, in bare
// or h-system text, gets the hats its letters make clearly likelier,
// marked), sentences in English, acronyms among small letters, and a word
// with a capital inside a sentence (a name) unless its reading is a
// listed word that the counted text had. In a text that already has hats, a
// word that is a word stays, but for a slip far likelier read otherwise
// ("ce" for "ĉe"), as often as the text shows its writer leaving hats out,
// or made clearly likelier by the words beside it where the text shows
// that writer leaving any out ("la elektitaj celoj");
// the name rule holds anywhere in the text, and a name read through an
// h-system pair stays ("Chi"); a word that is none stays, marked, where it
// is met as typed more often than as a slip ("auto") or its reading is
// built from parts and never met ("visitanto"). An access key's mark inside
// a word ("ci_am") stays where it stands. `position`, if given, moves
// with the text: a word may grow shorter ("ch" is one letter). `progress`,
// if given, follows the reading, and stops it when cancelled (the result is
// then of no use). A long text is read in pieces at once, a thread each.
using HatsRestored = EditedText;
HatsRestored restoreHats(const QString &text, const WordKnowledge &dictionary,
                         qsizetype *position = nullptr, WorkProgress *progress = nullptr);

// A text read a few sentences at a time, as a file too large to hold is:
// restoreHats on whole sentences of it, with what HatsSurvey found in the
// whole text first, gives what restoreHats gives for the whole text. Each
// sentence is read alone, so the pieces may end at any sentence's end. The
// readings of the words are remembered from one piece to the next by
// `readers`, which read each piece in pieces of its own at once.
HatsRestored restoreHats(const QString &sentences, const WordKnowledge &dictionary,
                         const TextHats &kind, Readers &readers);

// What the whole text tells, a few sentences at a time; the words' readings
// remembered by `readers`, for the reading that follows too.
class HatsSurvey
{
public:
    HatsSurvey(const WordKnowledge &dictionary, Readers &readers)
        : m_dictionary(dictionary), m_readers(readers)
    { }
    // Whole sentences (sentenceEnd), in order.
    void add(QStringView sentences);
    TextHats result() const { return m_tally.kind(); }

private:
    const WordKnowledge &m_dictionary;
    Readers &m_readers;
    HatsTally m_tally;
};
