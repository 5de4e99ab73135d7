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
};

// Where a reading that goes through its text more than once has come in the
// whole: in its pass `pass` (the first is 0), each the length of the text.
struct ReadingPass
{
    WorkProgress *progress = nullptr;
    int pass = 0;

    // Says how far the reading has come at `at` of `text`; false once it is
    // to stop.
    bool goesOn(qsizetype at, qsizetype textSize) const
    {
        if (!progress)
            return true;
        progress->advanceTo(pass * textSize + at);
        return !progress->isCancelled();
    }
};

// What the words of a text tell of how it writes its hats, added up a piece
// at a time where a text is read in pieces.
struct HatsTally
{
    qsizetype pairs = 0; // words read as pairs of the h-system ("ch", "ĉ")
    qsizetype bare = 0;  // words read with a hat on a bare letter
    bool hasHats = false;

    HatsTally &operator+=(const HatsTally &other)
    {
        pairs += other.pairs;
        bare += other.bare;
        hasHats = hasHats || other.hasHats;
        return *this;
    }

    // The h-system, where more words read as its pairs than as bare letters
    // with hats: then "Sango" in it is a name, not "ŝanĝo".
    TextHats kind() const { return {pairs > bare, hasHats}; }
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
