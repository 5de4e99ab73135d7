#include "hatedits.h"

#include "endings.h"
#include "lettermodel.h"
#include "letters.h"
#include "rememberedreadings.h"
#include "sentencecontext.h"
#include "textwords.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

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
    return word.size() >= 2 && !hasLetterEsperantoLacks(word) &&
        std::none_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

// How a reading changed a word: by a pair of the h-system ("ch" to "ĉ"),
// or by a hat on a bare c g h j s.
bool readsAsPair(QStringView word, const WordReading &reading)
{
    return reading.chosen.size() < word.size();
}

bool readsAsBare(QStringView word, const WordReading &reading)
{
    if (reading.chosen.size() != word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (reading.chosen[i] != word[i] && takesCircumflex(word[i]))
            return true;
    }
    return false;
}

bool hasHattedLetter(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isHattedLetter);
}

// "KD-on", "USB-n", "2D-aj": an ending on an acronym or a number. Alone it
// may look like English ("on"), but it is Esperanto's.
bool isEndingAfterHyphen(QStringView sentence, qsizetype at, qsizetype length)
{
    if (at < 2 || sentence[at - 1] != u'-' || !isEndingAlone(sentence.sliced(at, length)))
        return false;
    const QChar before = sentence[at - 2];
    return before.isUpper() || before.isDigit();
}

} // namespace

class HatEdits::Reader
{
public:
    Reader(QStringView text, const WordKnowledge &dictionary, RememberedReadings *readings)
        : m_text(text), m_dictionary(dictionary),
          m_ownReadings(readings ? std::nullopt
                                 : std::make_optional<RememberedReadings>(dictionary)),
          m_readings(readings ? *readings : *m_ownReadings)
    { }

    HatsTally survey(const ReadingPass &pass)
    {
        HatsTally tally;
        for (qsizetype start = 0; start < m_text.size() && pass.goesOn(start);) {
            m_readings.forgetIfFull();
            const qsizetype end = sentenceEnd(m_text, start);
            const QStringView sentence = m_text.sliced(start, end - start);
            tally.hasHats = tally.hasHats || hasHattedLetter(sentence);
            forEachTextWord(sentence, [&](qsizetype at, qsizetype length) {
                const UnmarkedWord unmarked(sentence.sliced(at, length));
                const QStringView word = unmarked.letters();
                if (!isReadable(word))
                    return;
                const WordReading &reading = cachedReading(word, Typed::BareOrHSystem);
                const bool bare = readsAsBare(word, reading);
                tally.pairs += readsAsPair(word, reading);
                tally.bare += bare;
                const bool typedWithHats = hasHattedLetter(word);
                tally.hatted += typedWithHats;
                tally.slips += !typedWithHats && !reading.isWord && bare;
                if (typedWithHats)
                    tally.hattedWithSlipShown +=
                        !cachedReading(withoutHats(word.toString()), Typed::BareOrHSystem).isWord;
            });
            start = end;
        }
        pass.goesOn(m_text.size());
        return tally;
    }

    QList<TextEdit> edits(const TextHats &kind, const ReadingPass &pass)
    {
        const Typed typed = kind.hSystem ? Typed::HSystem : Typed::BareOrHSystem;
        if (typed != m_typed)
            m_byLetters.clear();
        m_typed = typed;
        m_textHasHats = kind.hasHats;
        m_slipRate = kind.slipRate;
        m_showsSlips = kind.showsSlips;
        m_edits.clear();
        m_pass = pass;
        for (qsizetype start = 0; start < m_text.size() && goesOn(start);) {
            m_sentenceEnd = sentenceEnd(m_text, start);
            readSentence(start, m_sentenceEnd);
            start = m_sentenceEnd;
        }
        goesOn(m_text.size());
        return std::move(m_edits);
    }

private:
    struct Word
    {
        qsizetype start;
        qsizetype length;
        const WordReading *reading; // null where the word is not read
        qsizetype mark;             // where its access-key mark stands in it, or -1
    };

    QStringView wordAt(const Word &word) const { return m_text.sliced(word.start, word.length); }

    bool goesOn(qsizetype at) const { return m_pass.goesOn(at); }

    // Reads the words of text[start, end), one sentence: what it tells of
    // them first, then each word. Once the work is cancelled, the rest is
    // left unread: the result is then of no use, and comes at once.
    void readSentence(qsizetype start, qsizetype end)
    {
        m_words.clear();
        m_readings.forgetIfFull();
        const QStringView sentence = m_text.sliced(start, end - start);
        EnglishCount english;
        forEachTextWord(sentence, [&](qsizetype at, qsizetype length) {
            const QStringView word = sentence.sliced(at, length);
            if (isEndingAfterHyphen(sentence, at, length))
                return;
            english.add(word);
            const UnmarkedWord unmarked(word);
            const QStringView letters = unmarked.letters();
            m_words.push_back({start + at, length,
                               isReadable(letters) ? &cachedReading(letters, m_typed) : nullptr,
                               unmarked.mark()});
        });
        m_sentence.isForeign = english.readsAsEnglish() || hasMostlyForeignWords();
        m_sentence.hasSmallLetters =
            std::any_of(sentence.begin(), sentence.end(), [](QChar c) { return c.isLower(); });
        m_sentence.firstWord = -1;
        for (const Word &word : m_words) {
            m_reading = &word;
            if (!word.reading)
                continue;
            if (!goesOn(word.start))
                return;
            if (m_sentence.firstWord < 0)
                m_sentence.firstWord = word.start;
            readOne(word);
        }
    }

    // Half of its words or more read as no Esperanto word, whatever their
    // hats ("Uncompressed audio stream"): the sentence is in another
    // language. One word alone tells nothing. In h-system text a word that
    // reads through a pair as Esperanto counts twice, as no other language
    // spells so: "Sterea reghimo" is Esperanto, though "Sterea" reads as
    // none.
    bool hasMostlyForeignWords() const
    {
        qsizetype words = 0;
        qsizetype foreign = 0;
        for (const Word &word : m_words) {
            const QStringView letters = wordAt(word);
            // A run of letters longer than any word (a hash, base64) is of
            // no language.
            if (isAllCapitals(letters) || letters.size() > longestWord)
                continue;
            ++words;
            if (!word.reading)
                foreign += hasLetterEsperantoLacks(letters);
            else if (!isBeforeHyphen(word))
                foreign += !readsAsEsperanto(*word.reading);
            words += readsThroughPairAsEsperanto(word);
        }
        return words >= 2 && 2 * foreign >= words;
    }

    bool readsThroughPairAsEsperanto(const Word &word) const
    {
        return m_typed == Typed::HSystem && word.reading && readsAsEsperanto(*word.reading) &&
            word.reading->chosen.size() < word.length;
    }

    // Whether a reading of the word is Esperanto: one the dictionary knows,
    // or one with hats that the counted text has. The counted text has
    // English words too ("file"), but no English has hats.
    static bool readsAsEsperanto(const WordReading &reading)
    {
        return !reading.known.isEmpty() &&
            (!reading.knownByCountsAlone || hasHattedLetter(reading.known.front()));
    }

    bool isBeforeHyphen(const Word &word) const
    {
        const qsizetype after = word.start + word.length;
        return after < m_sentenceEnd && m_text[after] == u'-';
    }

    // The text up to the end of the sentence being read: what follows a word
    // is looked for in its own sentence alone, so that a text read a few
    // sentences at a time reads as it does whole.
    QStringView sentenceSoFar() const { return m_text.first(m_sentenceEnd); }

    void readOne(const Word &word)
    {
        const UnmarkedWord unmarked(wordAt(word));
        const QStringView letters = unmarked.letters();
        // An English sentence, and an acronym among small letters ("the GIS
        // team"), stay as they are; so does a word whose one reading is
        // itself, as most are.
        const WordReading &own = *word.reading;
        if (m_sentence.isForeign || (isAcronym(letters) && m_sentence.hasSmallLetters))
            return;
        if (own.chosen == letters && own.known.size() <= 1 &&
            !(own.known.isEmpty() && isBeforeHyphen(word))) {
            if (isLeftUnread(own, word)) {
                const QString written = letters.toString();
                addEdit(word, written, {own.known.front(), written});
            } else if (own.known.isEmpty()) {
                readByLetters(word, letters);
            }
            return;
        }
        const QString written = letters.toString();
        const WordReading reading = readingInContext(written, own, word);
        if (reading.ambiguous || reading.chosen != written)
            addEdit(word, reading.chosen, reading.ambiguous ? reading.choices : QStringList());
    }

    // A word that neither the dictionary nor the counts know, in bare text:
    // its hats from its letters alone, where those with hats look clearly
    // more like Esperanto's than those typed ("retpostdosieron" gives
    // "retpoŝtdosieron", which Hunspell rejects), and marked, as nothing
    // else vouches for it. In h-system text, its pairs read so ("revenghisto"
    // gives "revenĝisto"); its other letters are as the writer meant them.
    // Not for a name nor a word in capitals, nor one without an ending of
    // Esperanto's ("automount"), nor where the writer has hats.
    void readByLetters(const Word &word, QStringView letters)
    {
        constexpr qsizetype shortest = 4;
        if (m_textHasHats || letters.size() < shortest ||
            !std::all_of(letters.begin(), letters.end(), [](QChar c) { return c.isLower(); }) ||
            !hasGrammaticalEnding(letters))
            return;
        // A new word comes again and again in a text; the readings of a few
        // thousand are kept, so that memory stays flat whatever the text.
        constexpr qsizetype mostRemembered = 1 << 14;
        if (m_byLetters.size() >= mostRemembered)
            m_byLetters.clear();
        const QString typed = letters.toString();
        auto known = m_byLetters.constFind(typed);
        if (known == m_byLetters.cend())
            known = m_byLetters.insert(typed, readingByLetters(letters));
        if (!known->isEmpty())
            addEdit(word, *known, {*known, typed});
    }

    // The likeliest reading of the letters with hats, or none where none is
    // clearly likelier than the letters as typed.
    QString readingByLetters(QStringView letters) const
    {
        // e² times as likely, about seven.
        constexpr double clearlyLikelier = 2.0;
        constexpr size_t mostPlaces = 8; // 256 readings
        const LetterModel *model = m_dictionary.letterModel();
        if (!model)
            return {};
        double best = model->logLikelihood(letters) + clearlyLikelier;
        QString bestReading;
        const auto weigh = [&](const QString &reading) {
            const double likelihood = model->logLikelihood(reading);
            if (likelihood > best) {
                best = likelihood;
                bestReading = reading;
            }
        };
        if (m_typed == Typed::HSystem) {
            const QStringList readings =
                readingsOf(letters.toString(), Typed::HSystem, qsizetype(1) << mostPlaces);
            for (const QString &reading : readings.sliced(1))
                weigh(reading);
            return bestReading;
        }
        std::vector<qsizetype> places;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            if (hattedLetter(letters[i]))
                places.push_back(i);
        }
        if (places.empty() || places.size() > mostPlaces)
            return {};
        QString reading = letters.toString();
        for (unsigned hats = 1; hats < (1u << places.size()); ++hats) {
            for (size_t k = 0; k < places.size(); ++k) {
                const QChar base = letters[places[k]];
                reading[places[k]] = (hats >> k) & 1 ? QChar(hattedLetter(base)) : base;
            }
            weigh(reading);
        }
        return bestReading;
    }

    // Replaces the word, its access-key mark put back where it stood.
    void addEdit(const Word &word, QString replacement, QStringList choices)
    {
        if (word.mark >= 0) {
            const UnmarkedWord unmarked(wordAt(word));
            const QChar mark = m_text[word.start + word.mark];
            if (!putMarkBack(replacement, unmarked.letters(), word.mark, mark))
                return;
            for (QString &choice : choices) {
                if (!putMarkBack(choice, unmarked.letters(), word.mark, mark))
                    return;
            }
        }
        m_edits.append({word.start, word.length, std::move(replacement), std::move(choices)});
    }

    // Puts the mark that stood before letters[at] into their reading, at the
    // same letter: an h-system pair before it is one letter of the reading
    // ("Ghisdati&gi" gives "Ĝisdati&gi"). False where the mark stands inside
    // a pair ("G&hi"), which then has no place in the reading.
    static bool putMarkBack(QString &reading, QStringView letters, qsizetype at, QChar mark)
    {
        qsizetype pairs = letters.size() - reading.size();
        qsizetype inReading = 0;
        for (qsizetype i = 0; i < at; ++i, ++inReading) {
            const bool pair = pairs > 0 && inReading < reading.size() &&
                isHattedLetter(reading[inReading]) && !isHattedLetter(letters[i]) &&
                i + 1 < letters.size() && letters[i + 1].toLower() == u'h';
            if (!pair)
                continue;
            if (++i == at)
                return false;
            --pairs;
        }
        if (inReading > reading.size())
            return false;
        reading.insert(inReading, mark);
        return true;
    }

    // What the word becomes, as its own reading and the words around it
    // decide.
    WordReading readingInContext(const QString &word, WordReading reading, const Word &place)
    {
        const qsizetype to = place.start + place.length;
        if (reading.isWord && m_textHasHats) {
            // The writer has hats: a word typed without them is meant so,
            // but for a slip, as often as this writer leaves a hat out
            // ("ce" for "ĉe").
            if (!isLikelySlip(word, reading.chosen) &&
                !isSlipByNeighbours(word, reading.chosen, place)) {
                reading.ambiguous = reading.chosen != word;
                reading.chosen = word;
            }
            return reading;
        }
        if (!reading.isWord && reading.chosen != word &&
            !isLikelyForgotten(word, reading, place.start)) {
            reading.chosen = word;
            return reading;
        }
        if (!reading.isWord && reading.chosen != word && m_textHasHats &&
            !isLikelierThanTyped(reading.chosen, word)) {
            // No word, but no likelier read otherwise: left as typed, and
            // marked.
            reading.choices = reading.known;
            reading.choices.append(word);
            reading.ambiguous = true;
            reading.chosen = word;
            return reading;
        }
        if (reading.known.isEmpty() && isBeforeHyphen(place)) {
            reading.chosen = asRootBeforeHyphen(word);
            return reading;
        }
        if (reading.isWord)
            decideByNeighbours(reading);
        decideByGrammar(reading, word, to);
        return reading;
    }

    // The word beside the one being read, `step` words on, as its own
    // reading has it; none across a sentence's end.
    QString neighbour(qsizetype step) const
    {
        const qsizetype at = (m_reading - m_words.data()) + step;
        if (at < 0 || at >= qsizetype(m_words.size()))
            return {};
        const Word &word = m_words[size_t(at)];
        return word.reading ? word.reading->chosen : wordAt(word).toString();
    }

    // Between readings that are all words, the pairs they would make with
    // the words beside them decide, where one reading is clearly the likelier
    // ("ĉelo enhavas", "la celo de"); else the one met more often stays.
    void decideByNeighbours(WordReading &reading) const
    {
        const Neighbours neighbours{neighbour(-1), neighbour(1)};
        const double chosen = likelihoodBeside(neighbours, reading.chosen);
        const QString *best = nullptr;
        double bestLikelihood = chosen;
        for (const QString &other : std::as_const(reading.known)) {
            const double otherLikelihood = likelihoodBeside(neighbours, other);
            if (other != reading.chosen && otherLikelihood > bestLikelihood) {
                best = &other;
                bestLikelihood = otherLikelihood;
            }
        }
        if (best && bestLikelihood - chosen > pairsClearlyLikelier)
            reading.chosen = *best;
    }

    // e times as likely: two pairs seen against none, or about so.
    static constexpr double pairsClearlyLikelier = 1.0;

    struct Neighbours
    {
        QString before;
        QString after;
    };

    // How likely a form makes the pairs with the words beside it, as a
    // natural logarithm.
    double likelihoodBeside(const Neighbours &neighbours, const QString &form) const
    {
        return m_dictionary.logFollows(neighbours.before, form) +
            (neighbours.after.isEmpty() ? 0.0 : m_dictionary.logFollows(form, neighbours.after));
    }

    // In a text with hats, a word typed bare that is a word is the slip of
    // another where the pairs beside it make that one clearly likelier, by
    // more than this writer's rate of leaving hats out takes away ("Ŝalti
    // la lumon", "la ĉelo enhavas"). Only where the text shows its writer
    // leaving hats out; not -ig- for -iĝ-, which a writer who has hats types
    // as meant, nor a name inside a sentence ("Budapesto").
    bool isSlipByNeighbours(const QString &word, const QString &reading, const Word &place) const
    {
        const bool name = word.front().isUpper() && place.start != m_sentence.firstWord;
        if (!m_showsSlips || reading == word || name || differsByIgAlone(reading, word))
            return false;
        const Neighbours neighbours{neighbour(-1), neighbour(1)};
        return likelihoodBeside(neighbours, reading) - likelihoodBeside(neighbours, word) +
            std::log(m_slipRate) >
            pairsClearlyLikelier;
    }

    // In a text with hats, a word typed bare that is a word is the slip of
    // another where that one, as often as this writer leaves a hat out, is
    // met more often than the word as typed: "ce" for "ĉe". A form never met
    // as typed says little alone: there its family and the other's weigh
    // instead ("gisdatigon" for "ĝisdatigon", whose family is met often).
    bool isLikelySlip(const QString &word, const QString &reading) const
    {
        if (reading == word)
            return false;
        const qint64 writtenCount = m_dictionary.count(word);
        if (double(m_dictionary.count(reading)) * m_slipRate >= double(writtenCount) + 1)
            return true;
        return writtenCount == 0 &&
            double(m_dictionary.familyCount(reading)) * m_slipRate >=
            double(m_dictionary.familyCount(word)) + 1;
    }

    // For a word that is no word, in a text with hats: whether its reading
    // is likelier what the writer meant. Not where the word is met as typed
    // more often than as this writer's slip ("auto", "audio"), nor where the
    // reading is built from parts, never met, and of a family met no more
    // often than the word's ("visitanto", whose "viŝitanto" no text has).
    bool isLikelierThanTyped(const QString &reading, const QString &word) const
    {
        const qint64 readingCount = m_dictionary.count(reading);
        if (double(readingCount) * m_slipRate < double(m_dictionary.count(word)))
            return false;
        return readingCount > 0 || !m_dictionary.knowsOnlyByParts(reading) ||
            m_dictionary.familyCount(reading) > m_dictionary.familyCount(word);
    }

    // A word that is no word as written, whose reading is a word: a word
    // typed without its hats, or a name ("en Church"). A name begins with a
    // capital inside a sentence, or anywhere in a text whose writer has
    // hats; for it only a reading that the dictionary lists is taken, and
    // only one that the counted text had as such, or a noun of a family it
    // had: a game's text writes its things with capitals ("la novan
    // Vilagon"), but names read as other forms too ("Apache", "Regina");
    // or a compound of common roots. A writer who has hats writes no
    // h-system: a name read through a pair of it is spelt as it is ("Ho Chi
    // Minh"). In a text that writes the h-system, a pair is the writer's
    // letter: a reading through it that the dictionary lists is taken,
    // counted or not ("la Pashtistojn").
    bool isLikelyForgotten(const QString &word, const WordReading &reading, qsizetype from) const
    {
        const bool capitalised = word.front().isUpper() && word.size() > 1 && word[1].isLower();
        const bool mayBeName = capitalised && (m_textHasHats || from != m_sentence.firstWord);
        if (!mayBeName)
            return true;
        const bool readThroughAPair = reading.chosen.size() < word.size();
        if (m_textHasHats && readThroughAPair)
            return false;
        if (m_typed == Typed::HSystem && readThroughAPair && mayReadThroughPair(reading.chosen) &&
            !m_dictionary.knowsOnlyByParts(reading.chosen))
            return true;
        const bool counted = m_dictionary.count(reading.chosen) > 0 ||
            (hasNounEnding(reading.chosen) && m_dictionary.familyCount(reading.chosen) > 0);
        if (!m_dictionary.knowsOnlyByParts(reading.chosen))
            return counted;
        return isCompoundOfCommonRoots(reading.chosen);
    }

    // A word built of two roots or more that the counted text has often
    // ("Fajrkraĉilon" of fajr and kraĉ): no name reads so, as a name reads as
    // one root and suffixes ("Safari", "Karachi").
    bool isCompoundOfCommonRoots(const QString &reading) const
    {
        return m_dictionary.rootsOf(reading).size() >= 2 &&
            m_dictionary.partsFrequency(reading) >= rootSeenOften;
    }

    // A word that is no word, left as it was typed though its one reading is
    // a word ("gojis", which the counts never had as "ĝojis"): marked, so
    // that the writer sees it, as the spell-check does; but not a name, nor
    // a word in capitals alone.
    bool isLeftUnread(const WordReading &reading, const Word &word) const
    {
        if (reading.isWord || reading.known.size() != 1)
            return false;
        const QStringView written = wordAt(word);
        // In capitals alone, an acronym or a placeholder ("SS", "ARG").
        if (std::none_of(written.begin(), written.end(), [](QChar c) { return c.isLower(); }))
            return false;
        const bool capitalised =
            written.front().isUpper() && written.size() > 1 && written[1].isLower();
        return !capitalised || (!m_textHasHats && word.start == m_sentence.firstWord);
    }

    // "sel-" and "slosil-" as the roots of "ŝelo" and "ŝlosilo"; but a writer
    // who has hats means a root that is a word's as typed ("D-Bus-", "reg-").
    QString asRootBeforeHyphen(const QString &word)
    {
        for (const QStringView ending : {u"o", u"a", u"i"}) {
            const QString whole = word + ending.toString();
            const WordReading &reading = cachedReading(whole, m_typed);
            if (reading.known.isEmpty())
                continue;
            return m_textHasHats && reading.isWord ? word : reading.chosen.chopped(ending.size());
        }
        return word;
    }

    // "si" is never the subject of a verb ("Si diris" is "Ŝi diris"), and
    // after a preposition, where both may stand ("pri si", "pri ŝi"), the
    // writer's word stays; an -iĝi verb never takes an object ("Igu gin" is
    // "Igu ĝin").
    void decideByGrammar(WordReading &reading, const QString &word, qsizetype to) const
    {
        if (word.compare(u"si", Qt::CaseInsensitive) == 0) {
            const QString shi = word.front().isUpper() ? u"Ŝi"_qs : u"ŝi"_qs;
            if (reading.known.contains(shi) && verbFollows(sentenceSoFar(), to))
                reading.chosen = shi;
            else if (prepositionBefore(sentenceSoFar(), to - word.size()))
                reading.chosen = word;
            return;
        }
        for (const QString &other : std::as_const(reading.known)) {
            if (!differsByIgAlone(other, reading.chosen))
                continue;
            const bool object = objectFollows(sentenceSoFar(), to) ||
                objectBefore(sentenceSoFar(), to - word.size());
            if (hasIgWhereOtherHasIj(other, reading.chosen)
                    ? object
                    : !object && hasFiniteVerbEnding(reading.chosen) &&
                        m_dictionary.count(reading.chosen) == 0) {
                reading.chosen = other;
                return;
            }
        }
    }

    // Acronyms are short; a longer word in capitals among small letters is
    // one the writer stresses, or a placeholder ("--exclude=ŜABLONO").
    static bool isAcronym(QStringView word)
    {
        constexpr qsizetype longestAcronym = 4;
        return isAllCapitals(word) && word.size() <= longestAcronym;
    }

    // What the sentence that is being read tells of its words.
    struct Sentence
    {
        qsizetype firstWord = -1;
        bool isForeign = false;
        bool hasSmallLetters = false;
    };

    const WordReading &cachedReading(QStringView word, Typed typed)
    {
        return m_readings.of(word, typed);
    }

    const QStringView m_text;
    const WordKnowledge &m_dictionary;
    ReadingPass m_pass;
    Typed m_typed = Typed::BareOrHSystem;
    bool m_textHasHats = false;
    double m_slipRate = 0;
    bool m_showsSlips = false;
    qsizetype m_sentenceEnd = 0;
    Sentence m_sentence;
    std::vector<Word> m_words;
    const Word *m_reading = nullptr; // the one of m_words being read
    QList<TextEdit> m_edits;
    QHash<QString, QString> m_byLetters; // words read by their letters alone
    std::optional<RememberedReadings> m_ownReadings;
    RememberedReadings &m_readings;
};

HatEdits::HatEdits(QStringView text, const WordKnowledge &dictionary, RememberedReadings *readings)
    : m_reader(std::make_unique<Reader>(text, dictionary, readings))
{ }

HatEdits::~HatEdits() = default;

HatsTally HatEdits::survey(const ReadingPass &pass)
{
    return m_reader->survey(pass);
}

QList<TextEdit> HatEdits::edits(const TextHats &kind, const ReadingPass &pass)
{
    return m_reader->edits(kind, pass);
}
