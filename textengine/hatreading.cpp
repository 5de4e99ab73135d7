#include "hatreading.h"

#include "endings.h"
#include "letters.h"
#include "sentencecontext.h"
#include "storedreadings.h"
#include "textwords.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// A compound whose rarest root is met this many times as often as the word
// as written's wins over it; less, and the writer's word stays.
constexpr qint64 clearlyMoreFrequent = 2;

// ŭ follows a or e: "aŭ", "eŭropo". Elsewhere u is u.
bool mayBeBreveU(const QString &word, qsizetype at)
{
    if (word[at].toLower() != u'u' || at == 0)
        return false;
    const QChar before = word[at - 1].toLower();
    return before == u'a' || before == u'e';
}

// The ways to read one letter of a word: as it is, with its hat, or with
// the h after it as one letter with a hat.
struct LetterChoice
{
    QChar letter;
    qsizetype next; // where the word goes on
};

class Readings
{
public:
    Readings(const QString &word, Typed typed, qsizetype limit)
        : m_word(word), m_typed(typed), m_limit(limit)
    { }

    QStringList all() const
    {
        if (m_word.size() > longestWord || !fewEnough())
            return {m_word};
        QStringList readings = walk();
        // The word as written first.
        const qsizetype asWritten = readings.indexOf(m_word);
        if (asWritten > 0)
            readings.move(asWritten, 0);
        return readings;
    }

private:
    // The choices at a letter, in the order the readings come: the pair,
    // the letter as it is, the letter with its hat.
    int choicesAt(qsizetype at, std::array<LetterChoice, 3> &choices) const
    {
        const QChar c = m_word[at];
        int count = 0;
        if (takesCircumflex(c) && at + 1 < m_word.size() && isLetterH(m_word[at + 1]))
            choices[count++] = {QChar(hattedLetter(c)), at + 2};
        choices[count++] = {c, at + 1};
        if ((takesCircumflex(c) && m_typed == Typed::BareOrHSystem) || mayBeBreveU(m_word, at))
            choices[count++] = {QChar(hattedLetter(c)), at + 1};
        return count;
    }

    // Counted from the end of the word back, before any is made: a word
    // with too many readings is no Esperanto, and making them would cost
    // more than the whole text.
    bool fewEnough() const
    {
        const qsizetype size = m_word.size();
        std::vector<qsizetype> from(size_t(size) + 2, 0);
        from[size_t(size)] = 1;
        std::array<LetterChoice, 3> choices;
        for (qsizetype at = size - 1; at >= 0; --at) {
            qsizetype sum = 0;
            const int count = choicesAt(at, choices);
            for (int i = 0; i < count; ++i)
                sum = std::min(m_limit + 1, sum + from[size_t(choices[i].next)]);
            from[size_t(at)] = sum;
        }
        return from[0] <= m_limit;
    }

    // Every reading, depth first with a stack of its own: a word of any
    // length costs no deeper a call stack.
    QStringList walk() const
    {
        struct Step
        {
            qsizetype at;
            int tried;
        };
        QStringList readings;
        QString reading;
        reading.reserve(m_word.size());
        std::vector<Step> steps{{0, 0}};
        std::array<LetterChoice, 3> choices;
        while (!steps.empty()) {
            Step &step = steps.back();
            if (step.at == m_word.size()) {
                readings.append(reading);
            } else if (step.tried < choicesAt(step.at, choices)) {
                const LetterChoice &choice = choices[size_t(step.tried++)];
                reading.append(choice.letter);
                steps.push_back({choice.next, 0});
                continue;
            }
            steps.pop_back();
            if (!steps.empty())
                reading.chop(1);
        }
        return readings;
    }

    const QString &m_word;
    const Typed m_typed;
    const qsizetype m_limit;
};

struct Scored
{
    QString reading;
    qint64 count;  // of the form itself
    qint64 family; // of its family
    bool listed;   // a word of the dictionary, not only built from parts

    // Seen as this very form, or its family often.
    bool wasSeen() const { return count > 0 || family >= rootSeenOften; }
};

// The readings the dictionary knows, the most frequent first; among equals,
// as they came (the word as written first). Where it knows none, those the
// counted text has as words: the counts fill in what the dictionary lacks,
// but not beside a word it knows, as the counts' slips and English do ("gia"
// beside "ĝia", "auto" beside "aŭto").
QList<Scored> knownReadings(const QStringList &readings, const WordKnowledge &dictionary,
                            bool &byCountsAlone)
{
    QList<Scored> known;
    const auto add = [&](const QString &reading) {
        known.append({reading, dictionary.count(reading), dictionary.familyCount(reading),
                      !dictionary.knowsOnlyByParts(reading)});
    };
    for (const QString &reading : readings) {
        if (dictionary.knows(reading))
            add(reading);
    }
    byCountsAlone = known.isEmpty();
    if (byCountsAlone) {
        for (const QString &reading : readings) {
            if (dictionary.isCountedAsWord(reading))
                add(reading);
        }
    }
    std::stable_sort(known.begin(), known.end(), [&](const Scored &a, const Scored &b) {
        return dictionary.isMoreFrequent(a.reading, b.reading);
    });
    return known;
}

// How many h-system pairs a reading made one letter.
qsizetype pairsRead(const QString &word, const QString &reading)
{
    return word.size() - reading.size();
}

// "hh" is the h-system's ĥ ("hhoro", "ehho"); in English it joins the parts of
// a word ("withhold"), which read as no Esperanto word.
bool readsHhAsH(const QString &word, const QString &reading)
{
    return word.contains(u"hh"_qs, Qt::CaseInsensitive) &&
        (reading.contains(u'ĥ') || reading.contains(u'Ĥ'));
}

// Whether a reading differs from its word only by ŭ for u.
bool changesOnlyU(const QString &word, const QString &reading)
{
    if (word.size() != reading.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] != reading[i] && word[i].toLower() != u'u')
            return false;
    }
    return true;
}

// An adverb in -e that no counted text had as such: English ends many words
// so ("care", "capture", "engage"), which read as adverbs of Esperanto's
// roots ("ĉare", "ĉapture", "engaĝe"). The adverb of a participle is
// Esperanto's alone ("ensovante", "sercinte"), but for -ate, which English
// has often ("dedicate").
bool isUnseenAdverb(const Scored &reading)
{
    if (reading.count > 0 || !reading.reading.endsWith(u'e'))
        return false;
    for (const std::u16string_view ending : participleAdverbEndings) {
        if (ending != u"ate" && reading.reading.endsWith(asView(ending)))
            return false;
    }
    return true;
}

// A reading through one h-system pair that an h-system text means, though
// the counts never saw it: a word the dictionary lists ("busho", "Shaltu"),
// or in small letters one built of roots the counts have
// ("malplivalorigho"); not an acronym ("SHA"), nor a name built from parts
// ("Sheridan").
bool readsPairAsWritersLetter(const QString &word, const Scored &reading,
                              const WordKnowledge &dictionary)
{
    if (!mayReadThroughPair(reading.reading) || isAllCapitals(word))
        return false;
    if (reading.listed)
        return true;
    return word.front().isLower() && dictionary.partsFrequency(reading.reading) >= 1;
}

// A word the dictionary does not know gives way to a reading it knows where
// that reading was seen in the counted text (an adverb in -e as that very
// form, isUnseenAdverb), or reads two pairs of the h-system or more
// ("paghlargha"), or one in a word whose roots were all seen ("paghostilo"),
// or is a longer compound of roots seen often, or is a listed word of some
// length, or takes only ŭ and is the one reading listed. English has many
// short words ("came", "safe", "gene") that read as rare Esperanto words,
// long ones that read as parts ("candidate"), and au words ("audience")
// that read as ŭ. In a text that writes the h-system, a pair is the
// writer's letter, whether or not the counts saw its reading.
bool mayReplaceUnknown(const QString &word, const QList<Scored> &known,
                       const WordKnowledge &dictionary, Typed typed)
{
    constexpr qsizetype shortWord = 5;
    const Scored &reading = known.front();
    const qsizetype pairs = pairsRead(word, reading.reading);
    if (pairs > 1 || readsHhAsH(word, reading.reading))
        return true;
    if (pairs == 0 && isUnseenAdverb(reading))
        return false;
    if (reading.count > 0)
        return true;
    // A family met often vouches for a listed word, or for one built of
    // roots met often: English reads as rarer compounds ("nautilus" as
    // "naŭtilus").
    if (reading.wasSeen() &&
        (reading.listed || dictionary.partsFrequency(reading.reading) >= rootSeenOften))
        return true;
    if (typed == Typed::HSystem && pairs == 1 &&
        readsPairAsWritersLetter(word, reading, dictionary))
        return true;
    // A compound of roots seen often ("Mesagilo", "elsutejo").
    if ((pairs == 1 || (!reading.listed && word.size() > shortWord)) &&
        dictionary.partsFrequency(reading.reading) >= rootSeenOften)
        return true;
    // "apenau", "launome": ŭ where the dictionary lists the one reading.
    if (changesOnlyU(word, reading.reading))
        return known.size() == 1 && reading.listed;
    return word.size() > shortWord && reading.listed;
}

// A word the dictionary builds only from its parts gives way to a reading it
// lists ("senpasa" to "senpaŝa"), but for -ig- against -iĝ-, which the
// sentence decides, and an adverb that no counted text had (isUnseenAdverb).
const Scored *listedInsteadOfParts(const QList<Scored> &known, const Scored &written)
{
    if (written.listed)
        return nullptr;
    for (const Scored &reading : known) {
        if (reading.listed && !differsByIgAlone(reading.reading, written.reading) &&
            !isUnseenAdverb(reading))
            return &reading;
    }
    return nullptr;
}

// Where the word as written and its readings are all built from parts that
// the counts never saw whole ("porposta", "porpoŝta"): the reading whose
// rarest root is clearly more frequent, but for an adverb ("fireplace" is
// no "fireplaĉe").
const Scored *betterCompound(const QList<Scored> &known, const Scored &written,
                             const WordKnowledge &dictionary)
{
    if (written.listed || written.wasSeen())
        return nullptr;
    const qint64 writtenParts = dictionary.partsFrequency(written.reading);
    const Scored *best = nullptr;
    qint64 bestParts = 0;
    for (const Scored &reading : known) {
        if (reading.listed || reading.wasSeen() || &reading == &written ||
            differsByIgAlone(reading.reading, written.reading) || isUnseenAdverb(reading))
            continue;
        const qint64 parts = dictionary.partsFrequency(reading.reading);
        if (parts > bestParts) {
            best = &reading;
            bestParts = parts;
        }
    }
    if (bestParts >= rootSeenOften && bestParts >= clearlyMoreFrequent * writtenParts)
        return best;
    return nullptr;
}

} // namespace

bool mayReadThroughPair(QStringView reading)
{
    constexpr qsizetype shortest = 3; // "ĝuo"; "Ŝa" and "Ĉa" are names
    return reading.size() >= shortest && hasGrammaticalEnding(reading) && !reading.endsWith(u'e');
}

QStringList readingsOf(const QString &word, Typed typed, qsizetype limit)
{
    return Readings(word, typed, limit).all();
}

bool isReadAsWord(const QString &word, const WordKnowledge &dictionary)
{
    if (dictionary.knows(word))
        return true;
    return dictionary.isCountedAsWord(word) &&
        readWord(withoutHats(word), dictionary).known.contains(word);
}

QStringList choicesFor(const QString &word, const QStringList &known)
{
    QStringList choices = known;
    if (!choices.contains(word))
        choices.append(word);
    return choices;
}

std::optional<WordReading> storedReading(const QString &word, const WordKnowledge &dictionary,
                                         Typed typed)
{
    const StoredReadings *stored = dictionary.storedReadings();
    return stored ? stored->find(word, typed) : std::nullopt;
}

WordReading readWord(const QString &word, const WordKnowledge &dictionary, Typed typed)
{
    if (std::optional<WordReading> reading = storedReading(word, dictionary, typed))
        return *std::move(reading);
    return readWordAnew(word, dictionary, typed);
}

WordReading readWordAnew(const QString &word, const WordKnowledge &dictionary, Typed typed)
{
    bool byCountsAlone = false;
    const QList<Scored> known = knownReadings(readingsOf(word, typed), dictionary, byCountsAlone);
    WordReading result{word, {}, known.size() > 1, {}};
    result.knownByCountsAlone = byCountsAlone && !known.isEmpty();
    for (const Scored &scored : known)
        result.known.append(scored.reading);
    if (result.ambiguous) {
        result.choices = choicesFor(word, result.known);
    }
    if (known.isEmpty())
        return result;
    const auto asWritten = std::find_if(known.begin(), known.end(),
                                        [&](const Scored &s) { return s.reading == word; });
    result.isWord = asWritten != known.end();
    if (!result.isWord) {
        if (mayReplaceUnknown(word, known, dictionary, typed))
            result.chosen = known.front().reading;
        return result;
    }
    if (const Scored *listed = listedInsteadOfParts(known, *asWritten)) {
        result.chosen = listed->reading;
        return result;
    }
    if (const Scored *compound = betterCompound(known, *asWritten, dictionary)) {
        result.chosen = compound->reading;
        return result;
    }
    // Between two words, the one met more often ("page" twice and "paĝe"
    // once, though the family of "paĝo" is far larger); the writer's where
    // they are met as often. Either way the word is marked.
    const Scored &best = known.front();
    if (best.reading != word && dictionary.isMoreFrequent(best.reading, word))
        result.chosen = best.reading;
    return result;
}
