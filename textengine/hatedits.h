#pragma once

#include "hatreading.h"
#include "textedits.h"

#include <memory>

// What a reading of hats must know of the whole text before it reads a word:
// whether it is in the h-system, and whether it has hats already.
struct TextHats
{
    bool hSystem = false;
    bool hasHats = false;
    // In a text with hats, how often its writer left a hat out: of the words
    // that take one, the share typed bare.
    double slipRate = 0;
    // The text shows its writer leaving a hat out at least once.
    bool showsSlips = false;
};

// One pass of a reading over its text, which adds to the whole work's
// progress what it reads: the whole text may be read in pieces at once, and
// more than once.
class ReadingPass
{
public:
    ReadingPass(WorkProgress *progress = nullptr) : m_progress(progress) { }

    // Says the reading has come to `at` of its text; false once it is to
    // stop.
    bool goesOn(qsizetype at) const
    {
        if (!m_progress)
            return true;
        m_progress->advanceBy(at - m_reported);
        m_reported = at;
        return !m_progress->isCancelled();
    }

private:
    WorkProgress *m_progress;
    mutable qsizetype m_reported = 0;
};

// What the words of a text tell of how it writes its hats, added up a piece
// at a time where a text is read in pieces.
struct HatsTally
{
    qsizetype pairs = 0;  // words read as pairs of the h-system ("ch", "ĉ")
    qsizetype bare = 0;   // words read with a hat on a bare letter
    qsizetype hatted = 0; // words typed with a hat
    qsizetype slips = 0;  // words typed bare that are no word, but one with hats
    // Words typed with a hat whose bare form is no word: those whose slip
    // would show.
    qsizetype hattedWithSlipShown = 0;
    bool hasHats = false;

    HatsTally &operator+=(const HatsTally &other)
    {
        pairs += other.pairs;
        bare += other.bare;
        hatted += other.hatted;
        slips += other.slips;
        hattedWithSlipShown += other.hattedWithSlipShown;
        hasHats = hasHats || other.hasHats;
        return *this;
    }

    // The h-system, where more words read as its pairs than as bare letters
    // with hats: then "Sango" in it is a name, not "ŝanĝo". A writer who has
    // hats leaves one out in fifty words until the text tells otherwise: the
    // words typed bare that are no word, but one with hats, are its slips.
    TextHats kind() const
    {
        constexpr double slipsBefore = 1;
        constexpr double wordsBefore = 50;
        // A slip shows only where it leaves no word; as many more, for each
        // shown, hide where the bare form is a word too ("ago" for "aĝo").
        const double shown = (double(hattedWithSlipShown) + 1) / (double(hatted) + 1);
        const double allSlips = double(slips) / shown;
        return {pairs > bare, hasHats,
                (allSlips + slipsBefore) / (allSlips + double(hatted) + wordsBefore), slips > 0};
    }
};

class RememberedReadings;

// Reads the words of one text for their hats, a sentence at a time, and
// decides what each becomes. The readings of its words are remembered while
// it lives, or in `readings` where it is given (the pieces of one file): the
// text must outlive it.
class HatEdits
{
public:
    HatEdits(QStringView text, const WordKnowledge &dictionary,
             RememberedReadings *readings = nullptr);
    ~HatEdits();

    // What the whole text tells. Stops where `pass` says so.
    HatsTally survey(const ReadingPass &pass = {});

    // The edits that put back the hats of a text of this kind, in order.
    // Stops where `pass` says so: the rest is then left unread.
    QList<TextEdit> edits(const TextHats &kind, const ReadingPass &pass = {});

private:
    class Reader;
    std::unique_ptr<Reader> m_reader;
};
