#include "hatsintext.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Below this many characters a piece is read by the thread that reads the
// one before it: a thread of its own would cost more than it saves.
constexpr qsizetype shortestPieceOfItsOwn = 256 * 1024;
constexpr int mostReaders = 8;

// How many threads read a text at once: one core is left to the window.
int readersFor(qsizetype size)
{
    const int others = int(std::thread::hardware_concurrency()) - 1;
    return int(std::clamp<qsizetype>(std::min<qsizetype>(others, size / shortestPieceOfItsOwn), 1,
                                     mostReaders));
}

// Where a sentence ends whatever came before it: after a line break, and
// after . ! ? followed by white space (sentenceEnd never reads past either).
// Nothing of the sentence after it looks back across it, as it may across a
// run cut for its length, in the middle of a clause.
bool endsHard(QStringView text, qsizetype end)
{
    if (end <= 0 || end >= text.size())
        return false;
    const QChar last = text[end - 1];
    return last == u'\n' || last == QChar::LineSeparator || last == QChar::ParagraphSeparator ||
        (QStringView(u".!?").contains(last) && text[end].isSpace());
}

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
// first, which is the caller's.
template<typename Read> void readAtOnce(size_t pieces, Read read)
{
    std::vector<std::thread> threads;
    for (size_t i = 1; i < pieces; ++i)
        threads.emplace_back(read, i);
    read(0);
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace

HatsRestored restoreHats(const QString &text, const WordKnowledge &dictionary, qsizetype *position,
                         WorkProgress *progress)
{
    // Two passes: what the whole text tells, then its words; a long text in
    // pieces of whole sentences at once, each with readings of its own.
    if (progress)
        progress->setTotal(2 * text.size());
    const std::vector<qsizetype> ends = pieceEnds(text, readersFor(text.size()));
    const auto startOf = [&](size_t piece) { return piece ? ends[piece - 1] : 0; };
    std::vector<std::unique_ptr<HatEdits>> readings;
    for (size_t piece = 0; piece < ends.size(); ++piece)
        readings.push_back(std::make_unique<HatEdits>(
            QStringView(text).sliced(startOf(piece), ends[piece] - startOf(piece)), dictionary));

    std::vector<HatsTally> tallies(ends.size());
    readAtOnce(ends.size(), [&](size_t piece) {
        tallies[piece] = readings[piece]->survey(ReadingPass(progress));
    });
    HatsTally whole;
    for (const HatsTally &tally : tallies)
        whole += tally;

    std::vector<QList<TextEdit>> edits(ends.size());
    readAtOnce(ends.size(), [&](size_t piece) {
        edits[piece] = readings[piece]->edits(whole.kind(), ReadingPass(progress));
    });
    QList<TextEdit> all;
    for (size_t piece = 0; piece < ends.size(); ++piece) {
        for (TextEdit &edit : edits[piece]) {
            edit.position += startOf(piece);
            all.append(std::move(edit));
        }
    }
    return applyEdits(text, all, position);
}

HatsRestored restoreHats(const QString &sentences, const WordKnowledge &dictionary,
                         const TextHats &kind, RememberedReadings &readings)
{
    return applyEdits(sentences, HatEdits(sentences, dictionary, &readings).edits(kind));
}

void HatsSurvey::add(QStringView sentences)
{
    m_tally += HatEdits(sentences, m_dictionary, &m_readings).survey();
}
