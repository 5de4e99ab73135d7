#include "hatsintext.h"

#include "rememberedreadings.h"
#include "sentencecontext.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Where the pieces of whole sentences end, about as long each, `parts` at
// most: each piece reads as it reads in the whole text.
std::vector<qsizetype> pieceEnds(QStringView text, int parts)
{
    std::vector<qsizetype> ends;
    for (int part = 1; part < parts; ++part) {
        qsizetype end = std::max(text.size() / parts * part, ends.empty() ? 1 : ends.back() + 1);
        while (end < text.size() && !endsHard(text, end))
            ++end;
        if (end >= text.size())
            break;
        ends.push_back(end);
    }
    ends.push_back(text.size());
    return ends;
}

// Calls read(i) for each of `pieces`, each on a thread of its own but the
// first, which is the caller's; where the system gives no more threads, the
// caller reads the rest.
template<typename Read> void readAtOnce(size_t pieces, Read read)
{
    std::vector<std::thread> threads;
    size_t firstLeft = pieces;
    for (size_t i = 1; i < pieces && firstLeft == pieces; ++i) {
        try {
            threads.emplace_back(read, i);
        } catch (const std::system_error &) {
            firstLeft = i;
        }
    }
    read(0);
    for (size_t i = firstLeft; i < pieces; ++i)
        read(i);
    for (std::thread &thread : threads)
        thread.join();
}

// A text's pieces of whole sentences, each read by one of the readers, all
// at once.
class PiecesAtOnce
{
public:
    PiecesAtOnce(QStringView text, const WordKnowledge &dictionary, Readers &readers)
        : m_ends(pieceEnds(text, std::min(readers.count(), Readers::forText(text.size()))))
    {
        for (size_t piece = 0; piece < m_ends.size(); ++piece)
            m_readings.push_back(std::make_unique<HatEdits>(
                text.sliced(startOf(piece), m_ends[piece] - startOf(piece)), dictionary,
                &readers[int(piece)]));
    }

    HatsTally survey(WorkProgress *progress)
    {
        std::vector<HatsTally> tallies(m_ends.size());
        readAtOnce(m_ends.size(), [&](size_t piece) {
            tallies[piece] = m_readings[piece]->survey(ReadingPass(progress));
        });
        HatsTally whole;
        for (const HatsTally &tally : tallies)
            whole += tally;
        return whole;
    }

    QList<TextEdit> edits(const TextHats &kind, WorkProgress *progress)
    {
        std::vector<QList<TextEdit>> edits(m_ends.size());
        readAtOnce(m_ends.size(), [&](size_t piece) {
            edits[piece] = m_readings[piece]->edits(kind, ReadingPass(progress));
        });
        // Joined into room of the right size, each piece's own list freed as
        // it is joined: on new words nearly every word is an edit, and the
        // lists of a piece of a file took more room than its text.
        qsizetype count = 0;
        for (const QList<TextEdit> &pieceEdits : edits)
            count += pieceEdits.size();
        QList<TextEdit> all;
        all.reserve(count);
        for (size_t piece = 0; piece < m_ends.size(); ++piece) {
            for (TextEdit &edit : edits[piece]) {
                edit.position += startOf(piece);
                all.append(std::move(edit));
            }
            edits[piece] = {};
        }
        return all;
    }

private:
    qsizetype startOf(size_t piece) const { return piece ? m_ends[piece - 1] : 0; }

    const std::vector<qsizetype> m_ends;
    std::vector<std::unique_ptr<HatEdits>> m_readings;
};

} // namespace

Readers::Readers(const WordKnowledge &dictionary, int count, Share share)
{
    const int readers = std::max(count, 1);
    // Together, the shared words take a quarter of the room, and the sets an
    // eighth between them: what a set forgets is found again in the shared
    // words or the stored readings, and larger sets made the filter no
    // faster (15 MB more on 10 MB of messages, in the same time). A quarter
    // holds the 27,000 new words of 10 MB of messages; on a text of new
    // words, half held 14 MB more, and an eighth took a quarter longer on the
    // messages.
    const qsizetype most = RememberedReadings::mostWordsRemembered;
    const qsizetype each = share == Share::Together ? most / 8 / readers : most;
    m_shared =
        std::make_unique<SharedReadings>(dictionary, share == Share::Together ? most / 4 : most);
    for (int reader = 0; reader < readers; ++reader)
        m_readings.push_back(
            std::make_unique<RememberedReadings>(dictionary, each, m_shared.get()));
}

Readers::~Readers()
{
    // A set of many thousand readings takes a good part of the time it took
    // to read a text to free: each set is freed on a thread of its own.
    readAtOnce(m_readings.size(), [this](size_t reader) { m_readings[reader].reset(); });
}

int Readers::forText(qsizetype size)
{
    // Below this many characters a piece is read by the thread that reads
    // the one before it: a thread of its own would cost more than it saves.
    constexpr qsizetype shortestPieceOfItsOwn = 128 * 1024;
    constexpr qsizetype mostReaders = 8;
    const qsizetype others = qsizetype(std::thread::hardware_concurrency()) - 1;
    return int(
        std::clamp<qsizetype>(std::min(others, size / shortestPieceOfItsOwn), 1, mostReaders));
}

HatsRestored restoreHats(const QString &text, const WordKnowledge &dictionary, qsizetype *position,
                         WorkProgress *progress)
{
    // Two passes: what the whole text tells, then its words.
    if (progress)
        progress->setTotal(2 * text.size());
    Readers readers(dictionary, Readers::forText(text.size()), Readers::Share::Each);
    PiecesAtOnce pieces(text, dictionary, readers);
    const TextHats kind = pieces.survey(progress).kind();
    return applyEdits(text, pieces.edits(kind, progress), position);
}

HatsRestored restoreHats(const QString &sentences, const WordKnowledge &dictionary,
                         const TextHats &kind, Readers &readers)
{
    return applyEdits(sentences, PiecesAtOnce(sentences, dictionary, readers).edits(kind, nullptr));
}

void HatsSurvey::add(QStringView sentences)
{
    m_tally += PiecesAtOnce(sentences, m_dictionary, m_readers).survey(nullptr);
}
