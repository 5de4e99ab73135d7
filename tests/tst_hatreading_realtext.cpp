// Hats put back by the dictionary, measured on real text: the messages of the
// Esperanto translations and proverbs that the word counts are made from
// (tests/data/messages-eo.txt), with their hats taken off or written in the
// h-system, and English among them. The domains are split into folds; each
// fold is read with counts made from the other folds alone, which never saw
// its domains, and every figure is the mean over the folds.
#include "eodictionary.h"
#include "hatsintext.h"
#include "letters.h"
#include "spellingsuggestions.h"
#include "textwords.h"
#include "wordcounts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>
#include <random>

namespace {

// Measures how well restoreHats, readWord and the spell-check do on real messages, and holds the
// mean over the folds to limits. initTestCase must run first: it loads the messages and gives each
// fold a FoldKnowledge, the shipped counts less the fold's own. Most tests then pass a fold's
// messages through a typing function into measure(), which reads them and compares word by word,
// and hand the percentages to FoldMeans. Only the QVERIFY limits can fail a test; the aims are
// just printed. This constant must match the fold numbers in the data files, which begin at 1.
constexpr int folds = 5;

// The lines of a data file, without its '#' header.
QStringList linesOf(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty list and no error; it is the checks on sizes and totals in
    // the tests that turn it into a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    // Empty lines are dropped, so a caller such as englishWordsAlone can ask a line for its first
    // character.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'#'))
            lines.append(line);
    }
    return lines;
}

// "fold<TAB>domain<TAB>message": the messages of each fold, the fold's
// number less one; only those of `domains`, where it names any.
QList<QStringList> messagesByFold(const QString &path, const QStringList &domains = {})
{
    QList<QStringList> byFold(folds);
    for (const QString &line : linesOf(path)) {
        const int fold = line.section(u'\t', 0, 0).toInt() - 1;
        if (fold < 0 || fold >= folds)
            continue;
        if (domains.isEmpty() || domains.contains(line.section(u'\t', 1, 1)))
            byFold[fold].append(line.section(u'\t', 2));
    }
    return byFold;
}

// The dictionary as it reads a fold: its words, and the counts of the other
// folds alone.
class FoldKnowledge final : public WordKnowledge
{
public:
    FoldKnowledge(const EoDictionary &dictionary, WordCounts counts)
        : m_dictionary(dictionary), m_counts(std::move(counts))
    {
        m_letters.learn(m_counts);
    }

    const LetterModel *letterModel() const override { return &m_letters; }

    bool knows(const QString &word) const override { return m_dictionary.knows(word); }
    qint64 count(const QString &word) const override { return m_counts.count(word); }
    qint64 familyCount(const QString &word) const override { return m_counts.familyCount(word); }
    double logFollows(const QString &first, const QString &second) const override
    {
        return m_counts.logFollows(first, second);
    }
    bool knowsOnlyByParts(const QString &word) const override
    {
        return m_dictionary.knowsOnlyByParts(word);
    }
    qint64 partsFrequency(const QString &word) const override
    {
        return m_counts.rarestRootCount(m_dictionary.rootsOf(word));
    }
    QStringList rootsOf(const QString &word) const override { return m_dictionary.rootsOf(word); }

private:
    const EoDictionary &m_dictionary;
    const WordCounts m_counts;
    LetterModel m_letters;
};

QString bare(const QString &text)
{
    return withoutHats(text);
}

// The h-system: ch gh hh jh sh for the five letters with a circumflex, u for ŭ.
QString hSystem(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QString base = bare(QString(c));
        // A letter that bare() leaves alone has no hat and is copied. The test for u catches ŭ and
        // Ŭ, which lose their hat but get no h, so ankaŭ becomes ankau.
        if (base == c || base.toLower() == u"u") {
            result.append(base);
            continue;
        }
        // The h follows the case of the letters around it, because a lone capital says nothing of
        // its word: Ŝi has a small i beside it and gives Shi, while ŜI gives SHI. A space or an
        // edge of the text does not count as a capital.
        const bool amongCapitals =
            (i > 0 && text[i - 1].isUpper()) || (i + 1 < text.size() && text[i + 1].isUpper());
        result.append(base);
        result.append(c.isUpper() && amongCapitals ? u'H' : u'h');
    }
    return result;
}

// Stands in where measure() wants a typing function but the text is to be read with its hats on.
QString asItIs(const QString &text)
{
    return text;
}

// The words of a text, as the reading splits it: runs of letters.
QStringList wordsOf(const QString &text)
{
    // \p{M} keeps a combining mark with its letter. Digits, hyphens and apostrophes end a word, so
    // one hyphenated compound counts as several words.
    static const QRegularExpression word(u"[\\p{L}\\p{M}]+"_qs);
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured());
    return words;
}

bool hasHat(const QString &word)
{
    return bare(word) != word;
}

// One hatted word in ten, counted through the text, loses its hats: a writer
// who forgot a few.
QString everyTenthHattedWordBare(const QString &text)
{
    static const QRegularExpression word(u"[\\p{L}\\p{M}]+"_qs);
    QString result = text;
    int hatted = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The count goes up only for hatted words, since && stops before it for the others; the
        // tenth, twentieth and so on are made bare. Matching runs over the untouched text while
        // the copy is changed, so the positions fit only as long as bare() gives back a word of
        // the same length.
        if (hasHat(match.captured()) && ++hatted % 10 == 0)
            result.replace(match.capturedStart(), match.capturedLength(), bare(match.captured()));
    }
    return result;
}

// What measure() counts in one fold. The percentages divide by different wholes: all words, the
// hatted ones, those with more than one reading, or those that typing changed or left alone. A
// figure means little without its whole.
struct Figures
{
    qsizetype words = 0;
    qsizetype right = 0;
    qsizetype hatted = 0;
    qsizetype hattedRight = 0;
    qsizetype couldTakeHat = 0;
    qsizetype changedWrongly = 0;
    qsizetype changed = 0;
    // Counts the words that typing changed in any way, so in h-system text a word written with
    // pairs is among them too.
    qsizetype madeBare = 0;
    qsizetype madeBareRight = 0;
    qsizetype othersChanged = 0;
    QStringList wrong;

    // Multiplying by 100.0 first makes this a division of doubles. When nothing was counted the
    // result is 0 / 0, not a number, which compares false with a limit, so an empty measurement
    // fails its check.
    static double percent(qsizetype part, qsizetype whole) { return 100.0 * part / whole; }
    double rightPercent() const { return percent(right, words); }
    double restoredPercent() const { return percent(hattedRight, hatted); }
    double wronglyPercent() const { return percent(changedWrongly, couldTakeHat); }
    double changedPercent() const { return percent(changed, words); }
    double madeBareRestored() const { return percent(madeBareRight, madeBare); }
    double othersChangedPercent() const { return percent(othersChanged, words - madeBare); }
};

// Compares the words of the original, the text as typed and the result. The
// messages are read as one text, as a writer pastes a whole text: its words
// tell whether it is in the h-system.
Figures measure(const QStringList &originals,
                const std::function<QString(const QString &)> &typedAs,
                const WordKnowledge &dictionary)
{
    // The messages are joined before typing, so that everyTenthHattedWordBare counts on from one
    // message to the next, and split again to be compared line by line.
    const QStringList typedLines = typedAs(originals.join(u'\n')).split(u'\n');
    const QStringList resultLines =
        restoreHats(typedLines.join(u'\n'), dictionary).text.split(u'\n');
    Figures figures;
    // Should a line break be lost or gained, lines could no longer be paired. The figures go back
    // at zero, and the callers' checks on them fail.
    if (typedLines.size() != originals.size() || resultLines.size() != originals.size())
        return figures;
    for (qsizetype line = 0; line < originals.size(); ++line) {
        const QString &original = originals[line];
        const QStringList want = wordsOf(original);
        const QStringList typedWords = wordsOf(typedLines[line]);
        const QStringList got = wordsOf(resultLines[line]);
        // When the words no longer pair up one to one, comparing by index would blame the wrong
        // words. The whole message then counts as words none of which is right, and enters no
        // other figure.
        if (want.size() != got.size() || typedWords.size() != got.size()) {
            figures.words += want.size();
            figures.wrong.append(original);
            continue;
        }
        for (qsizetype i = 0; i < want.size(); ++i) {
            ++figures.words;
            const bool right = got[i] == want[i];
            figures.right += right;
            figures.changed += got[i] != typedWords[i];
            if (hasHat(want[i])) {
                ++figures.hatted;
                figures.hattedRight += right;
            }
            // A word that typing changed shows whether the reading mends it. One typed just as in
            // the original can only be spoiled, and is counted on the other side.
            if (typedWords[i] != want[i]) {
                ++figures.madeBare;
                figures.madeBareRight += right;
            } else {
                figures.othersChanged += !right;
            }
            // Words with a single reading cannot be changed, and would water down the share of
            // wrong changes if they were in its whole.
            if (readingsOf(typedWords[i]).size() > 1) {
                ++figures.couldTakeHat;
                // Leaving a word alone is not a wrong change: with ŝanĝi wanted and sangi typed,
                // sangi left as it is counts only as not right, while sanĝi counts here as well.
                const bool wrongly = !right && got[i] != typedWords[i];
                figures.changedWrongly += wrongly;
                // Thirty examples are enough for the log, where FoldMeans prints the first twenty;
                // the counting goes on past them.
                if (!right && figures.wrong.size() < 30)
                    figures.wrong.append(typedWords[i] + u" → "_qs + got[i] + u" ("_qs + want[i] +
                                         u')');
            }
        }
    }
    return figures;
}

const QString eoMessages = QStringLiteral(VELNORO_TEST_DATA_DIR "/messages-eo.txt");
const QString enMessages = QStringLiteral(VELNORO_TEST_DATA_DIR "/messages-en.txt");
const QString foldCounts = QStringLiteral(VELNORO_TEST_DATA_DIR "/fold-counts.txt");
const QString foldPairs = QStringLiteral(VELNORO_TEST_DATA_DIR "/fold-pairs.txt");
const QString storyDomains = QStringLiteral(VELNORO_TEST_DATA_DIR "/story-domains.txt");
const QString americanWords = QStringLiteral("/usr/share/dict/american-english");

// Each figure a fold gives, and their mean.
class FoldMeans
{
public:
    // Keeps the pointer and not a copy of the text, so the name must live as long as the object,
    // as a string literal does.
    explicit FoldMeans(const char *what) : m_what(what) { }

    void add(int fold, const QList<double> &figures, const QStringList &examples)
    {
        QStringList shown;
        for (double figure : figures)
            shown.append(QString::number(figure, 'f', 3));
        qInfo("%s, fold %d: %s; %s", m_what, fold + 1, qPrintable(shown.join(u" / ")),
              qPrintable(examples.mid(0, 20).join(u"; ")));
        // The first fold settles how many figures there are. Later folds must give as many and in
        // the same order, since they are summed by index.
        if (m_sums.isEmpty())
            m_sums.fill(0, figures.size());
        for (qsizetype i = 0; i < figures.size(); ++i)
            m_sums[i] += figures[i];
        ++m_folds;
    }

    // The index is the place of the figure in the list given to add(). An index past the end reads
    // as 0 and would meet any "at most" limit.
    double mean(qsizetype figure) const { return m_sums.value(figure) / m_folds; }

    // With the figures the reading is to reach, where they are not yet
    // what the checks below hold it to.
    void print(const char *aim) const
    {
        QStringList shown;
        for (qsizetype i = 0; i < m_sums.size(); ++i)
            shown.append(QString::number(mean(i), 'f', 3));
        qInfo("%s, mean over %d folds: %s (aim: %s)", m_what, m_folds,
              qPrintable(shown.join(u" / ")), aim);
    }

private:
    const char *m_what;
    QList<double> m_sums;
    int m_folds = 0;
};

} // namespace

Q_DECLARE_METATYPE(Typed)

class TestHatReadingRealText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foldsAddUpToTheShippedCounts();
    void bareText();
    void hSystemText();
    void storyText_data();
    void storyText();
    void wordsLeftAsNoWord();
    void textInCapitals();
    void textWithItsHats();
    void aFewWordsWithoutHats();
    void englishLinesBetweenEsperanto();
    void englishWordsAlone_data();
    void englishWordsAlone();
    void spellCheck();

private:
    // Valid only after initTestCase, which stores one entry per fold in the order of the folds.
    const FoldKnowledge &knowledgeFor(int fold);

    QList<QStringList> m_messages;
    QList<QStringList> m_english;
    QList<QStringList> m_story;
    QList<WordCounts> m_foldCounts;
    std::vector<std::unique_ptr<FoldKnowledge>> m_knowledge;
};

void TestHatReadingRealText::initTestCase()
{
    QVERIFY2(EoDictionary::shared().isAvailable(), "myspell-eo is not installed");
    m_messages = messagesByFold(eoMessages);
    m_english = messagesByFold(enMessages);
    m_story = messagesByFold(eoMessages, linesOf(storyDomains));
    m_foldCounts.resize(folds);
    for (const QString &line : linesOf(foldCounts)) {
        const QStringList fields = line.split(u'\t');
        const int fold = fields.value(0).toInt() - 1;
        QVERIFY2(fields.size() == 3 && fold >= 0 && fold < folds, qPrintable(line));
        m_foldCounts[fold].add(fields[1], fields[2].toLongLong());
    }
    for (int fold = 0; fold < folds; ++fold) {
        QVERIFY(m_messages[fold].size() > 5000);
        QVERIFY(m_english[fold].size() > 3000);
        WordCounts others = EoDictionary::shared().counts();
        for (const QString &line : linesOf(foldCounts)) {
            if (line.section(u'\t', 0, 0).toInt() == fold + 1)
                others.add(line.section(u'\t', 1, 1), -line.section(u'\t', 2, 2).toLongLong());
        }
        for (const QString &line : linesOf(foldPairs)) {
            if (line.section(u'\t', 0, 0).toInt() == fold + 1)
                others.addPair(line.section(u'\t', 1, 1), line.section(u'\t', 2, 2),
                               -line.section(u'\t', 3, 3).toLongLong());
        }
        m_knowledge.push_back(std::make_unique<FoldKnowledge>(EoDictionary::shared(), others));
    }
}

const FoldKnowledge &TestHatReadingRealText::knowledgeFor(int fold)
{
    return *m_knowledge[size_t(fold)];
}

// The counts a fold is measured with leave out exactly its own words: the
// folds' counts add up to what the program ships.
void TestHatReadingRealText::foldsAddUpToTheShippedCounts()
{
    const WordCounts &shipped = EoDictionary::shared().counts();
    WordCounts sum;
    for (const QString &line : linesOf(foldCounts))
        sum.add(line.section(u'\t', 1, 1), line.section(u'\t', 2, 2).toLongLong());
    // Equal numbers of different forms show that neither side has a word the other lacks in
    // number; the loop then compares the counts of a few words.
    QCOMPARE(sum.formCount(), shipped.formCount());
    for (const QString &word : {u"kaj"_qs, u"ŝanĝi"_qs, u"dosiero"_qs, u"ĉu"_qs})
        QCOMPARE(sum.count(word), shipped.count(word));
    qint64 pairs = 0;
    for (const QString &line : linesOf(foldPairs)) {
        // Fields 1 to 2 come back with the tab between them, so one comparison matches both words
        // of the pair.
        if (line.section(u'\t', 1, 2) == u"ĉi\ttiu")
            pairs += line.section(u'\t', 3, 3).toLongLong();
    }
    // Keeps the next comparison from passing as 0 against 0 if the pair were found nowhere.
    QVERIFY(pairs > 100);
    QCOMPARE(pairs, shipped.pairCount(u"ĉi"_qs, u"tiu"_qs));
    for (int fold = 0; fold < folds; ++fold) {
        const QString word = u"dosiero"_qs;
        // What was held back and what was left must make up the shipped count, which shows that
        // initTestCase subtracted each fold once and from a fresh copy.
        QCOMPARE(knowledgeFor(fold).count(word) + m_foldCounts[fold].count(word),
                 shipped.count(word));
    }
}

void TestHatReadingRealText::bareText()
{
    FoldMeans means("bare text: words right / hats restored / changed wrongly (%)");
    for (int fold = 0; fold < folds; ++fold) {
        const Figures f = measure(m_messages[fold], bare, knowledgeFor(fold));
        QVERIFY(f.words > 20000);
        means.add(fold, {f.rightPercent(), f.restoredPercent(), f.wronglyPercent()}, f.wrong);
    }
    means.print(">= 99.4 / >= 96 / <= 0.25");
    QVERIFY(means.mean(0) >= 98.8);
    QVERIFY(means.mean(1) >= 92.0);
    QVERIFY(means.mean(2) <= 0.45);
}

void TestHatReadingRealText::hSystemText()
{
    FoldMeans means("h-system text: words right / changed wrongly (%)");
    for (int fold = 0; fold < folds; ++fold) {
        const Figures f = measure(m_messages[fold], hSystem, knowledgeFor(fold));
        QVERIFY(f.words > 20000);
        means.add(fold, {f.rightPercent(), f.wronglyPercent()}, f.wrong);
    }
    means.print(">= 99.85 / <= 0.02");
    QVERIFY(means.mean(0) >= 99.4);
    QVERIFY(means.mean(1) <= 0.06);
}

void TestHatReadingRealText::storyText_data()
{
    QTest::addColumn<bool>("inHSystem");
    QTest::addColumn<double>("leastRight");
    QTest::addColumn<double>("mostWrong");
    QTest::newRow("bare") << false << 98.7 << 0.75;
    QTest::newRow("h-system") << true << 99.45 << 0.05;
}

// The games' story text, the nearest to a writer's prose that Debian has:
// each fold's story domains, read with the counts of the other folds.
void TestHatReadingRealText::storyText()
{
    QFETCH(bool, inHSystem);
    QFETCH(double, leastRight);
    QFETCH(double, mostWrong);
    FoldMeans means("story text: words right / hats restored / changed wrongly (%)");
    qsizetype words = 0;
    for (int fold = 0; fold < folds; ++fold) {
        if (m_story[fold].isEmpty())
            continue;
        const Figures f = measure(m_story[fold], inHSystem ? hSystem : bare, knowledgeFor(fold));
        words += f.words;
        means.add(fold, {f.rightPercent(), f.restoredPercent(), f.wronglyPercent()}, f.wrong);
    }
    QVERIFY(words > 20000);
    means.print("as bare or h-system text");
    QVERIFY(means.mean(0) >= leastRight);
    QVERIFY(means.mean(2) <= mostWrong);
}

// A word left as typed is a word, a name, or has no reading that is a word,
// or else the writer sees it marked: how many are left silently otherwise.
// English words among the Esperanto ("auto", "package") stay as they are.
void TestHatReadingRealText::wordsLeftAsNoWord()
{
    const QStringList englishList = linesOf(americanWords);
    const QSet<QString> english(englishList.begin(), englishList.end());
    QVERIFY(english.size() > 50000);
    FoldMeans means("bare text: words left silently as no word where a reading is one (%)");
    for (int fold = 0; fold < folds; ++fold) {
        const FoldKnowledge &dictionary = knowledgeFor(fold);
        const HatsRestored result = restoreHats(bare(m_messages[fold].join(u'\n')), dictionary);
        QSet<qsizetype> marked;
        for (const AmbiguousWord &word : result.ambiguous)
            marked.insert(word.position);
        qsizetype words = 0;
        QStringList silent;
        static const QRegularExpression word(u"[\\p{L}\\p{M}]+"_qs);
        for (auto it = word.globalMatch(result.text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString text = match.captured();
            ++words;
            if (text.front().isUpper() || marked.contains(match.capturedStart()) ||
                dictionary.knows(text) || english.contains(text))
                continue;
            const QStringList readings = readingsOf(text);
            if (std::any_of(readings.begin(), readings.end(),
                            [&](const QString &reading) { return dictionary.knows(reading); }))
                silent.append(text);
        }
        QVERIFY(words > 20000);
        means.add(fold, {Figures::percent(silent.size(), words)}, silent);
    }
    means.print("<= 0.05");
    QVERIFY(means.mean(0) <= 0.05);
}

// Each message in capitals, as a heading or a warning is written.
void TestHatReadingRealText::textInCapitals()
{
    FoldMeans means("text in capitals: words right / hats restored (%)");
    for (int fold = 0; fold < folds; ++fold) {
        QStringList capitals;
        for (const QString &message : std::as_const(m_messages[fold]))
            capitals.append(message.toUpper());
        const Figures f = measure(capitals, bare, knowledgeFor(fold));
        QVERIFY(f.words > 20000);
        means.add(fold, {f.rightPercent(), f.restoredPercent()}, f.wrong);
    }
    means.print("as bare text");
    QVERIFY(means.mean(0) >= 98.75);
    QVERIFY(means.mean(1) >= 91.3);
}

void TestHatReadingRealText::textWithItsHats()
{
    FoldMeans means("text with its hats: words changed (%)");
    for (int fold = 0; fold < folds; ++fold) {
        const Figures f = measure(m_messages[fold], asItIs, knowledgeFor(fold));
        means.add(fold, {f.changedPercent()}, f.wrong);
    }
    means.print("<= 0.02");
    QVERIFY(means.mean(0) <= 0.03);
}

void TestHatReadingRealText::aFewWordsWithoutHats()
{
    FoldMeans means("one hatted word in ten bare: hats restored / other words changed (%)");
    for (int fold = 0; fold < folds; ++fold) {
        const Figures f = measure(m_messages[fold], everyTenthHattedWordBare, knowledgeFor(fold));
        QVERIFY(f.madeBare > 200);
        means.add(fold, {f.madeBareRestored(), f.othersChangedPercent()}, f.wrong);
    }
    means.print(">= 90 / <= 0.03");
    QVERIFY(means.mean(0) >= 81.0);
    QVERIFY(means.mean(1) <= 0.04);
}

// The English originals of a fold's messages, each line between two of its
// Esperanto lines without hats: a letter that quotes English.
void TestHatReadingRealText::englishLinesBetweenEsperanto()
{
    FoldMeans means("English lines between Esperanto lines: English words changed (%)");
    for (int fold = 0; fold < folds; ++fold) {
        const QStringList &english = m_english[fold];
        const QStringList &esperanto = m_messages[fold];
        QStringList lines;
        // Puts Esperanto at the even places and English at the odd ones, which the loop below
        // relies on. The remainder starts the Esperanto messages over when there are more English
        // ones.
        for (qsizetype i = 0; i < english.size(); ++i)
            lines << bare(esperanto[i % esperanto.size()]) << english[i];
        const QStringList result =
            restoreHats(lines.join(u'\n'), knowledgeFor(fold)).text.split(u'\n');
        // With a line lost or gained, the odd places would no longer be the English ones.
        QCOMPARE(result.size(), lines.size());
        qsizetype words = 0;
        QStringList changed;
        for (qsizetype i = 1; i < lines.size(); i += 2) {
            const QStringList before = wordsOf(lines[i]);
            const QStringList after = wordsOf(result[i]);
            words += before.size();
            for (qsizetype w = 0; w < before.size() && w < after.size(); ++w) {
                if (before[w] != after[w])
                    changed.append(before[w] + u" → "_qs + after[w] + u" in: "_qs + lines[i]);
            }
        }
        QVERIFY(words > 20000);
        means.add(fold, {Figures::percent(changed.size(), words)}, changed);
    }
    means.print("<= 0.1");
    QVERIFY(means.mean(0) <= 0.1);
}

void TestHatReadingRealText::englishWordsAlone_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<double>("mostChanged");
    QTest::newRow("in bare text") << Typed::BareOrHSystem << 0.17;
    QTest::newRow("in h-system text") << Typed::HSystem << 0.1;
}

// Words of an English word list, each alone: small letters, no apostrophe.
// The reading uses no English word list.
void TestHatReadingRealText::englishWordsAlone()
{
    QFETCH(Typed, typed);
    QFETCH(double, mostChanged);
    QStringList words;
    for (const QString &word : linesOf(americanWords)) {
        // Leaves out names and forms with an apostrophe, so what remains are plain words in small
        // letters.
        if (!word.contains(u'\'') && !word.front().isUpper())
            words.append(word);
    }
    QVERIFY(words.size() > 50000);
    FoldMeans means("English words alone: changed (%)");
    for (int fold = 0; fold < folds; ++fold) {
        QStringList changed;
        for (const QString &word : std::as_const(words)) {
            // Calls readWord directly and so without a sentence: no English neighbours can hold a
            // hat back, which makes this harder than the lines between Esperanto.
            const QString result = readWord(word, knowledgeFor(fold), typed).chosen;
            if (result != word)
                changed.append(word + u" → "_qs + result);
        }
        means.add(fold, {Figures::percent(changed.size(), words.size())}, changed);
    }
    means.print("<= 0.1");
    QVERIFY(means.mean(0) <= mostChanged);
}

// How many right words the spell-check flags, and how many words with one
// letter typed wrong it catches; each fold with the counts of the others,
// as the hats are measured, for the spell-check takes counted words too.
void TestHatReadingRealText::spellCheck()
{
    FoldMeans means("spell-check: right words flagged / one-letter typos caught (%)");
    for (int fold = 0; fold < folds; ++fold) {
        const FoldKnowledge &dictionary = knowledgeFor(fold);
        qsizetype words = 0;
        qsizetype flagged = 0;
        QStringList correct;
        QStringList flaggedWords;
        for (const QString &line : std::as_const(m_messages[fold])) {
            forEachTextWord(line, [&](qsizetype start, qsizetype length) {
                const QString word = line.sliced(start, length);
                ++words;
                if (isFlaggedWord(word, dictionary)) {
                    ++flagged;
                    flaggedWords.append(word);
                } else if (word.size() >= 4 && dictionary.knows(word)) {
                    correct.append(word.toLower());
                }
            });
        }
        correct.removeDuplicates();
        const QString alphabet = u"abcĉdefgĝhĥijĵklmnoprsŝtuŭvz"_qs;
        std::mt19937 random(fold + 1);
        qsizetype typos = 0;
        qsizetype caught = 0;
        for (const QString &word : std::as_const(correct)) {
            QString typo = word;
            const auto at = qsizetype(random() % word.size());
            typo[at] = alphabet[qsizetype(random() % alphabet.size())];
            if (typo == word)
                continue;
            ++typos;
            caught += isFlaggedWord(typo, dictionary);
        }
        QVERIFY(words > 20000 && typos > 3000);
        means.add(fold, {Figures::percent(flagged, words), Figures::percent(caught, typos)},
                  flaggedWords);
    }
    means.print("as before or better");
    QVERIFY(means.mean(0) <= 7.1);
    QVERIFY(means.mean(1) >= 93.3);
}

QTEST_GUILESS_MAIN(TestHatReadingRealText)
#include "tst_hatreading_realtext.moc"
