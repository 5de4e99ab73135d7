#include "hatreading.h"

#include "letters.h"
#include "sentencecontext.h"
#include "textwords.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// A clearly more frequent reading wins over the word as written, which is a
// word too; less than this, and the writer's word stays. (Three times put
// back 92.6 % of the hats in the tests' bare text, against 93.0 %, and
// changed 0.35 % of the words wrongly, against 0.44 %.)
constexpr qint64 clearlyMoreFrequent = 2;

// A root seen so often in the counted text is no accident of spelling.
constexpr qint64 seenOften = 10;

char16_t hatted(QChar base)
{
    const char16_t small = base.toLower().unicode();
    for (const EsperantoLetter &letter : esperantoLetters) {
        if (letter.base == small)
            return base.isUpper() ? letter.capital : letter.small;
    }
    return 0;
}

bool takesHatAlone(QChar c)
{
    const char16_t small = c.toLower().unicode();
    return small == u'c' || small == u'g' || small == u'h' || small == u'j' || small == u's';
}

bool isH(QChar c)
{
    return c == u'h' || c == u'H';
}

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
        if (takesHatAlone(c) && at + 1 < m_word.size() && isH(m_word[at + 1]))
            choices[count++] = {QChar(hatted(c)), at + 2};
        choices[count++] = {c, at + 1};
        if ((takesHatAlone(c) && m_typed == Typed::BareOrHSystem) || mayBeBreveU(m_word, at))
            choices[count++] = {QChar(hatted(c)), at + 1};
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
    bool wasSeen() const { return count > 0 || family >= seenOften; }
};

// Known readings, the most frequent first; among equals, as they came (the
// word as written first).
QList<Scored> knownReadings(const QStringList &readings, const WordKnowledge &dictionary)
{
    QList<Scored> known;
    for (const QString &reading : readings) {
        if (dictionary.knows(reading))
            known.append({reading, dictionary.count(reading), dictionary.familyCount(reading),
                          !dictionary.knowsOnlyByParts(reading)});
    }
    std::stable_sort(known.begin(), known.end(), [&](const Scored &a, const Scored &b) {
        return dictionary.isMoreFrequent(a.reading, b.reading);
    });
    return known;
}

// Whether a reading is met clearly more often than the word as written: by
// the two forms' own counts; where neither form was ever seen, by their
// families'. ("stelo" seen once and "ŝtelo" four times; "page" twice and
// "paĝe" once, though the family of "paĝo" is far larger.)
bool isClearlyMoreFrequent(const Scored &reading, const Scored &written)
{
    if (reading.count > 0 || written.count > 0)
        return reading.count >= clearlyMoreFrequent * std::max<qint64>(written.count, 1);
    return reading.family > 0 && reading.family >= clearlyMoreFrequent * written.family;
}

bool hasLetterEsperantoLacks(QStringView word)
{
    for (const QChar c : word) {
        const char16_t small = c.toLower().unicode();
        if (small == u'q' || small == u'w' || small == u'x' || small == u'y')
            return true;
    }
    return false;
}

bool isReadable(QStringView word)
{
    if (word.size() < 2)
        return false;
    for (const QChar c : word) {
        const char16_t small = c.toLower().unicode();
        if (c.isDigit() || small == u'q' || small == u'w' || small == u'x' || small == u'y')
            return false;
    }
    return true;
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

// A word the dictionary does not know gives way to a reading it knows where
// that reading was seen in the counted text, or reads two pairs of the
// h-system or more ("paghlargha"), or one in a word whose roots were all seen
// ("paghostilo"), or is a listed word of some length with a circumflex. English has many short
// words ("came", "safe", "gene") that read as rare Esperanto words, long ones that read as parts
// ("candidate"), and au words ("audience") that read as ŭ.
bool mayReplaceUnknown(const QString &word, const QList<Scored> &known,
                       const WordKnowledge &dictionary)
{
    constexpr qsizetype shortWord = 5;
    const Scored &reading = known.front();
    const qsizetype pairs = pairsRead(word, reading.reading);
    if (reading.wasSeen() || pairs > 1 || readsHhAsH(word, reading.reading))
        return true;
    // A compound of roots seen often ("Mesagilo", "elsutejo").
    if ((pairs == 1 || !reading.listed) && word.size() > shortWord &&
        dictionary.partsFrequency(reading.reading) >= seenOften)
        return true;
    // "apenau", "launome": ŭ where the dictionary lists the one reading.
    if (changesOnlyU(word, reading.reading))
        return known.size() == 1 && reading.listed;
    return word.size() > shortWord && reading.listed;
}

// A word the dictionary builds only from its parts gives way to a reading it
// lists ("senpasa" to "senpaŝa"), but for -ig- against -iĝ-, which the
// sentence decides.
const Scored *listedInsteadOfParts(const QList<Scored> &known, const Scored &written)
{
    if (written.listed)
        return nullptr;
    for (const Scored &reading : known) {
        if (reading.listed && !differsByIgAlone(reading.reading, written.reading))
            return &reading;
    }
    return nullptr;
}

// Where the word as written and its readings are all built from parts that
// the counts never saw whole ("porposta", "porpoŝta"): the reading whose
// rarest root is clearly more frequent.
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
            differsByIgAlone(reading.reading, written.reading))
            continue;
        const qint64 parts = dictionary.partsFrequency(reading.reading);
        if (parts > bestParts) {
            best = &reading;
            bestParts = parts;
        }
    }
    if (bestParts >= seenOften && bestParts >= clearlyMoreFrequent * writtenParts)
        return best;
    return nullptr;
}

} // namespace

QStringList readingsOf(const QString &word, Typed typed, qsizetype limit)
{
    return Readings(word, typed, limit).all();
}

WordReading readWord(const QString &word, const WordKnowledge &dictionary, Typed typed)
{
    const QList<Scored> known = knownReadings(readingsOf(word, typed), dictionary);
    WordReading result{word, {}, known.size() > 1, {}};
    for (const Scored &scored : known)
        result.known.append(scored.reading);
    if (result.ambiguous) {
        result.choices = result.known;
        if (!result.choices.contains(word))
            result.choices.append(word);
    }
    if (known.isEmpty())
        return result;
    const auto asWritten = std::find_if(known.begin(), known.end(),
                                        [&](const Scored &s) { return s.reading == word; });
    result.isWord = asWritten != known.end();
    if (!result.isWord) {
        if (mayReplaceUnknown(word, known, dictionary))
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
    const Scored &best = known.front();
    if (best.reading != word && isClearlyMoreFrequent(best, *asWritten))
        result.chosen = best.reading;
    return result;
}

namespace {

// How a reading changed a word: by a pair of the h-system ("ch" to "ĉ"),
// or by a hat on a bare c g h j s.
bool readsAsPair(const QString &word, const WordReading &reading)
{
    return reading.chosen.size() < word.size();
}

bool readsAsBare(const QString &word, const WordReading &reading)
{
    if (reading.chosen.size() != word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (reading.chosen[i] != word[i] && takesHatAlone(word[i]))
            return true;
    }
    return false;
}

// How a word and one of its readings go side by side, letter by letter: a
// pair of the h-system is one letter of the reading. Worked out as a table
// of the places (word, reading) from which the rest still aligns, from the
// end back, so that a word of any length takes no deeper a call stack.
class Alignment
{
public:
    Alignment(QStringView word, QStringView reading) : m_word(word), m_reading(reading)
    {
        const qsizetype rows = word.size() + 1;
        const qsizetype columns = reading.size() + 1;
        if (word.size() > longestWord || reading.size() > longestWord)
            return;
        m_restAligns.assign(size_t(rows * columns), false);
        at(word.size(), reading.size()) = true;
        for (qsizetype i = word.size() - 1; i >= 0; --i) {
            for (qsizetype j = reading.size() - 1; j >= 0; --j)
                at(i, j) = (readsAsPair(i, j) && at(i + 2, j + 1)) ||
                    (readsAsLetter(i, j) && at(i + 1, j + 1));
        }
    }

    bool aligns() const { return !m_restAligns.empty() && restAligns(0, 0); }

    // Where `offset` in the word lies in the reading; a pair read first
    // where both ways align.
    qsizetype placeOf(qsizetype offset) const
    {
        qsizetype j = 0;
        for (qsizetype i = 0; i < offset && i < m_word.size();) {
            if (readsAsPair(i, j) && restAligns(i + 2, j + 1)) {
                i += 2;
            } else {
                i += 1;
            }
            ++j;
        }
        return j;
    }

private:
    bool readsAsPair(qsizetype i, qsizetype j) const
    {
        const QChar c = m_word[i];
        return i + 1 < m_word.size() && takesHatAlone(c) && isH(m_word[i + 1]) &&
            m_reading[j] == QChar(hatted(c));
    }

    bool readsAsLetter(qsizetype i, qsizetype j) const
    {
        const QChar c = m_word[i];
        return m_reading[j] == c || m_reading[j] == QChar(hatted(c));
    }

    bool restAligns(qsizetype i, qsizetype j) const
    {
        return i <= m_word.size() && j <= m_reading.size() &&
            m_restAligns[size_t(i * (m_reading.size() + 1) + j)];
    }

    std::vector<bool>::reference at(qsizetype i, qsizetype j)
    {
        return m_restAligns[size_t(i * (m_reading.size() + 1) + j)];
    }

    QStringView m_word;
    QStringView m_reading;
    std::vector<bool> m_restAligns;
};

class Restorer
{
public:
    Restorer(const QString &text, const WordKnowledge &dictionary, qsizetype *position,
             WorkProgress *progress)
        : m_text(text), m_dictionary(dictionary), m_position(position),
          m_place(position ? *position : -1), m_progress(progress)
    {
        if (m_progress)
            m_progress->setTotal(2 * m_text.size());
    }

    HatsRestored run()
    {
        m_typed = howTyped();
        m_textHasHats = hasHattedLetter(m_text);
        m_result.text.reserve(m_text.size());
        m_pass = 1;
        walk([this](qsizetype from, qsizetype to) { copy(from, to); },
             [this](qsizetype from, qsizetype to) { readOne(from, to); });
        if (m_place >= m_text.size())
            *m_position = m_result.text.size();
        return std::move(m_result);
    }

private:
    // Goes through the text: what stays as it is, and each word to read.
    // Once the work is cancelled, the rest is copied unread: the result is
    // then of no use, and comes at once.
    template<typename Copy, typename Read> void walk(Copy copyAsItIs, Read read) const
    {
        qsizetype copied = 0;
        forEachTextWord(m_text, [&](qsizetype start, qsizetype length) {
            copyAsItIs(copied, start);
            copied = start + length;
            if (isReadable(QStringView(m_text).sliced(start, length)) && goesOn(start))
                read(start, copied);
            else
                copyAsItIs(start, copied);
        });
        copyAsItIs(copied, m_text.size());
    }

    // Says how far the reading has come; false once it is to stop.
    bool goesOn(qsizetype at) const
    {
        if (!m_progress)
            return true;
        m_progress->advanceTo(m_pass * m_text.size() + at);
        return !m_progress->isCancelled();
    }

    // The h-system, where more words read as its pairs than as bare letters
    // with hats: then "Sango" in it is a name, not "ŝanĝo".
    Typed howTyped()
    {
        qsizetype pairs = 0;
        qsizetype bare = 0;
        walk([](qsizetype, qsizetype) {},
             [&](qsizetype from, qsizetype to) {
                 const QString word = m_text.sliced(from, to - from);
                 const WordReading &reading = cachedReading(word, Typed::BareOrHSystem);
                 pairs += readsAsPair(word, reading);
                 bare += readsAsBare(word, reading);
             });
        return pairs > bare ? Typed::HSystem : Typed::BareOrHSystem;
    }

    // Copies text[from, to) as it is, moving the caret with it.
    void copy(qsizetype from, qsizetype to)
    {
        if (m_place >= from && m_place < to)
            *m_position = m_result.text.size() + (m_place - from);
        m_result.text.append(QStringView(m_text).sliced(from, to - from));
    }

    void readOne(qsizetype from, qsizetype to)
    {
        followSentence(from);
        const QString word = m_text.sliced(from, to - from);
        // An English sentence, and an acronym among small letters ("the GIS
        // team"), stay as they are.
        if (m_sentence.isForeign || (isAllCapitals(word) && m_sentence.hasSmallLetters)) {
            copy(from, to);
            return;
        }
        const WordReading reading = readingInContext(word, from, to);
        if (reading.ambiguous)
            m_result.ambiguous.append(
                {m_result.text.size(), reading.chosen.size(), reading.choices});
        if (reading.chosen == word) {
            copy(from, to);
            return;
        }
        if (m_place >= from && m_place < to)
            *m_position =
                m_result.text.size() + placeInReading(word, reading.chosen, m_place - from);
        m_result.text.append(reading.chosen);
    }

    // What the word becomes, as its own reading and the words around it
    // decide.
    WordReading readingInContext(const QString &word, qsizetype from, qsizetype to)
    {
        WordReading reading = isAllCapitals(word)
            ? inCapitals(cachedReading(word.toLower(), m_typed))
            : cachedReading(word, m_typed);
        if (reading.isWord && m_textHasHats) {
            // The writer has hats: a word typed without them is meant so,
            // but for a slip where the other reading is overwhelmingly more
            // frequent ("ce" for "ĉe").
            if (hasHattedLetter(word) || !isOverwhelmed(word, reading.chosen)) {
                reading.ambiguous = reading.chosen != word;
                reading.chosen = word;
            }
            return reading;
        }
        if (!reading.isWord && reading.chosen != word && !isLikelyForgotten(word, reading, from)) {
            reading.chosen = word;
            return reading;
        }
        if (reading.known.isEmpty() && from + word.size() < m_text.size() &&
            m_text[from + word.size()] == u'-') {
            reading.chosen = asRootBeforeHyphen(word);
            return reading;
        }
        decideByGrammar(reading, word, to);
        return reading;
    }

    bool isOverwhelmed(const QString &word, const QString &reading) const
    {
        constexpr qint64 overwhelmingly = 50;
        constexpr qint64 seenOftenEnough = 20;
        const qint64 written = m_dictionary.count(word);
        const qint64 other = m_dictionary.count(reading);
        return reading != word &&
            (written == 0 ? other >= seenOftenEnough : other >= overwhelmingly * written);
    }

    // A word that is no word as written, whose reading is a word: a word
    // typed without its hats, or a name ("en Church") or a foreign word
    // ("safe"). A name begins with a capital inside a sentence, or anywhere
    // in a text whose writer has hats; there, as for a foreign word, only a
    // reading that the counted text had as such, and that the dictionary
    // lists, is taken.
    bool isLikelyForgotten(const QString &word, const WordReading &reading, qsizetype from) const
    {
        const bool capitalised = word.front().isUpper() && word.size() > 1 && word[1].isLower();
        const bool mayBeName = capitalised && (m_textHasHats || from != m_sentence.firstWord);
        if (!mayBeName)
            return true;
        return m_dictionary.count(reading.chosen) > 0 &&
            !m_dictionary.knowsOnlyByParts(reading.chosen);
    }

    // "sel-" and "slosil-" as the roots of "ŝelo" and "ŝlosilo".
    QString asRootBeforeHyphen(const QString &word)
    {
        for (const QStringView ending : {u"o", u"a", u"i"}) {
            const QString whole = word + ending.toString();
            const WordReading &reading = cachedReading(whole, m_typed);
            if (!reading.known.isEmpty())
                return reading.chosen.chopped(ending.size());
        }
        return word;
    }

    // "si" is never the subject of a verb ("Si diris" is "Ŝi diris"); an
    // -iĝi verb never takes an object ("Igu gin" is "Igu ĝin").
    void decideByGrammar(WordReading &reading, const QString &word, qsizetype to) const
    {
        if (word.compare(u"si", Qt::CaseInsensitive) == 0) {
            const QString shi = word.front().isUpper() ? u"Ŝi"_qs : u"ŝi"_qs;
            if (reading.known.contains(shi) && verbFollows(m_text, to))
                reading.chosen = shi;
            return;
        }
        for (const QString &other : std::as_const(reading.known)) {
            if (!differsByIgAlone(other, reading.chosen))
                continue;
            const bool object = objectFollows(m_text, to);
            if (hasIgWhereOtherHasIj(other, reading.chosen) ? object
                                                             : !object && isFiniteVerb(reading.chosen) &&
                        m_dictionary.count(reading.chosen) == 0) {
                reading.chosen = other;
                return;
            }
        }
    }

    static bool isFiniteVerb(const QString &word)
    {
        return word.endsWith(u"as") || word.endsWith(u"is") || word.endsWith(u"os") ||
            word.endsWith(u"us");
    }

    static WordReading inCapitals(WordReading reading)
    {
        reading.chosen = reading.chosen.toUpper();
        for (QString &known : reading.known)
            known = known.toUpper();
        for (QString &choice : reading.choices)
            choice = choice.toUpper();
        return reading;
    }

    static bool isAllCapitals(QStringView word)
    {
        for (const QChar c : word) {
            if (!c.isUpper())
                return false;
        }
        return word.size() > 1;
    }

    static bool hasHattedLetter(QStringView text)
    {
        for (const QChar c : text) {
            for (const EsperantoLetter &letter : esperantoLetters) {
                if (c == QChar(letter.small) || c == QChar(letter.capital))
                    return true;
            }
        }
        return false;
    }

    // The sentence a word is in, read once for all its words.
    struct Sentence
    {
        qsizetype end = 0;
        qsizetype firstWord = -1;
        bool isForeign = false;
        bool hasSmallLetters = false;
    };

    // Half of its words or more read as no Esperanto word, whatever their
    // hats ("Average Access Time", "Uncompressed audio"): the sentence is
    // in another language. One word alone tells nothing.
    bool hasMostlyForeignWords(QStringView sentence)
    {
        qsizetype words = 0;
        qsizetype foreign = 0;
        forEachTextWord(sentence, [&](qsizetype start, qsizetype length) {
            const QStringView word = sentence.sliced(start, length);
            if (isAllCapitals(word))
                return;
            ++words;
            if (!isReadable(word))
                foreign += hasLetterEsperantoLacks(word);
            else
                foreign += cachedReading(word.toString(), m_typed).known.isEmpty();
        });
        return words >= 2 && 2 * foreign >= words;
    }

    void followSentence(qsizetype at)
    {
        while (at >= m_sentence.end) {
            const qsizetype start = m_sentence.end;
            m_sentence.end = sentenceEnd(m_text, start);
            const QStringView sentence = QStringView(m_text).sliced(start, m_sentence.end - start);
            m_sentence.isForeign = readsAsEnglish(sentence) || hasMostlyForeignWords(sentence);
            m_sentence.hasSmallLetters =
                std::any_of(sentence.begin(), sentence.end(), [](QChar c) { return c.isLower(); });
            m_sentence.firstWord = -1;
        }
        if (m_sentence.firstWord < 0)
            m_sentence.firstWord = at;
    }

    // A caret inside a word stays after the same letters: where a pair became
    // one letter, a caret between the two goes after it.
    static qsizetype placeInReading(QStringView word, const QString &reading, qsizetype offset)
    {
        const Alignment alignment(word, reading);
        if (!alignment.aligns())
            return std::min(offset, reading.size());
        return alignment.placeOf(offset);
    }

    const WordReading &cachedReading(const QString &word, Typed typed)
    {
        QHash<QString, WordReading> &cache = typed == Typed::HSystem ? m_hSystem : m_either;
        auto found = cache.constFind(word);
        if (found == cache.constEnd())
            found = cache.insert(word, readWord(word, m_dictionary, typed));
        return *found;
    }

    const QString &m_text;
    const WordKnowledge &m_dictionary;
    qsizetype *m_position;
    const qsizetype m_place;
    WorkProgress *const m_progress;
    int m_pass = 0;
    Typed m_typed = Typed::BareOrHSystem;
    bool m_textHasHats = false;
    Sentence m_sentence;
    HatsRestored m_result;
    QHash<QString, WordReading> m_either;
    QHash<QString, WordReading> m_hSystem;
};

} // namespace

HatsRestored restoreHats(const QString &text, const WordKnowledge &dictionary, qsizetype *position,
                         WorkProgress *progress)
{
    return Restorer(text, dictionary, position, progress).run();
}
