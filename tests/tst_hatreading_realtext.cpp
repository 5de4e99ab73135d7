// Hats put back by the dictionary, measured on real text: the messages of the
// Esperanto translations and proverbs that tools/wordcounts kept out of the
// word counts (tests/data/heldout-eo.txt), with their hats taken off or
// written in the h-system, and the American English word list (wamerican).
#include "eodictionary.h"
#include "hatreading.h"
#include "letters.h"
#include "spellingsuggestions.h"
#include "textwords.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'#'))
            lines.append(line);
    }
    return lines;
}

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
        if (base == c || base.toLower() == u"u") {
            result.append(base);
            continue;
        }
        const bool amongCapitals =
            (i > 0 && text[i - 1].isUpper()) || (i + 1 < text.size() && text[i + 1].isUpper());
        result.append(base);
        result.append(c.isUpper() && amongCapitals ? u'H' : u'h');
    }
    return result;
}

// The words of a text, as the reading splits it: runs of letters.
QStringList wordsOf(const QString &text)
{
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

struct Figures
{
    qsizetype words = 0;
    qsizetype right = 0;
    qsizetype hatted = 0;
    qsizetype hattedRight = 0;
    qsizetype couldTakeHat = 0;
    qsizetype changedWrongly = 0;
    QStringList wrong;

    double percent(qsizetype part, qsizetype whole) const { return 100.0 * part / whole; }
};

// Compares the words of the original, the text as typed and the result. The
// messages are read as one text, as a writer pastes a whole text: its words
// tell whether it is in the h-system.
Figures measure(const QStringList &originals, QString (*typedAs)(const QString &))
{
    const EoDictionary &dictionary = EoDictionary::shared();
    const QStringList typedLines = typedAs(originals.join(u'\n')).split(u'\n');
    const QStringList resultLines =
        restoreHats(typedLines.join(u'\n'), dictionary).text.split(u'\n');
    Figures figures;
    if (typedLines.size() != originals.size() || resultLines.size() != originals.size())
        return figures;
    for (qsizetype line = 0; line < originals.size(); ++line) {
        const QString &original = originals[line];
        const QStringList want = wordsOf(original);
        const QStringList typedWords = wordsOf(typedLines[line]);
        const QStringList got = wordsOf(resultLines[line]);
        if (want.size() != got.size() || typedWords.size() != got.size()) {
            figures.words += want.size();
            figures.wrong.append(original);
            continue;
        }
        for (qsizetype i = 0; i < want.size(); ++i) {
            ++figures.words;
            const bool right = got[i] == want[i];
            figures.right += right;
            if (hasHat(want[i])) {
                ++figures.hatted;
                figures.hattedRight += right;
            }
            if (readingsOf(typedWords[i]).size() > 1) {
                ++figures.couldTakeHat;
                const bool wrongly = !right && got[i] != typedWords[i];
                figures.changedWrongly += wrongly;
                if (wrongly && figures.wrong.size() < 40)
                    figures.wrong.append(typedWords[i] + u" → "_qs + got[i] + u" ("_qs + want[i] +
                                         u')');
            }
        }
    }
    return figures;
}

const QString heldOut = QStringLiteral(VELNORO_TEST_DATA_DIR "/heldout-eo.txt");
const QString americanWords = QStringLiteral("/usr/share/dict/american-english");

} // namespace

Q_DECLARE_METATYPE(Typed)

class TestHatReadingRealText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bareText();
    void hSystemText();
    void spellCheck();
    void englishWordsStay_data();
    void englishWordsStay();
};

void TestHatReadingRealText::initTestCase()
{
    QVERIFY2(EoDictionary::shared().isAvailable(), "myspell-eo is not installed");
    QVERIFY(linesOf(heldOut).size() > 4000);
}

void TestHatReadingRealText::bareText()
{
    const Figures f = measure(linesOf(heldOut), bare);
    const double right = f.percent(f.right, f.words);
    const double restored = f.percent(f.hattedRight, f.hatted);
    const double wrongly = f.percent(f.changedWrongly, f.couldTakeHat);
    qInfo("bare text: %lld words, %.2f %% right; %lld with hats, %.2f %% restored; "
          "%.3f %% of %lld that could take a hat changed wrongly",
          qlonglong(f.words), right, qlonglong(f.hatted), restored, wrongly,
          qlonglong(f.couldTakeHat));
    qInfo("%s", qPrintable(f.wrong.join(u"; ")));
    QVERIFY(f.words > 20000);
    QVERIFY(right >= 99.0);
    QVERIFY(restored >= 93.0);
    QVERIFY(wrongly <= 0.5);
}

void TestHatReadingRealText::hSystemText()
{
    const Figures f = measure(linesOf(heldOut), hSystem);
    const double right = f.percent(f.right, f.words);
    const double wrongly = f.percent(f.changedWrongly, f.couldTakeHat);
    qInfo("h-system text: %lld words, %.2f %% right; %lld with hats, %.2f %% restored; "
          "%.3f %% of %lld that could take a hat changed wrongly",
          qlonglong(f.words), right, qlonglong(f.hatted), f.percent(f.hattedRight, f.hatted),
          wrongly, qlonglong(f.couldTakeHat));
    qInfo("%s", qPrintable(f.wrong.join(u"; ")));
    QVERIFY(f.words > 20000);
    QVERIFY(right >= 99.7);
    QVERIFY(wrongly <= 0.05);
}

// On the held-out messages: how many right words the spell-check flags, and
// how many words with one letter typed wrong it catches.
void TestHatReadingRealText::spellCheck()
{
    const EoDictionary &dictionary = EoDictionary::shared();
    qsizetype words = 0;
    qsizetype flagged = 0;
    QStringList correct;
    for (const QString &line : linesOf(heldOut)) {
        forEachTextWord(line, [&](qsizetype start, qsizetype length) {
            const QString word = line.sliced(start, length);
            ++words;
            if (isFlaggedWord(word, dictionary))
                ++flagged;
            else if (word.size() >= 4 && dictionary.knows(word))
                correct.append(word.toLower());
        });
    }
    correct.removeDuplicates();

    const QString alphabet = u"abcĉdefgĝhĥijĵklmnoprsŝtuŭvz"_qs;
    std::mt19937 random(1);
    qsizetype typos = 0;
    qsizetype caught = 0;
    for (const QString &word : correct) {
        QString typo = word;
        const auto at = qsizetype(random() % word.size());
        typo[at] = alphabet[qsizetype(random() % alphabet.size())];
        if (typo == word)
            continue;
        ++typos;
        caught += isFlaggedWord(typo, dictionary);
    }
    const double falseAlarms = 100.0 * flagged / words;
    const double caughtPercent = 100.0 * caught / typos;
    qInfo("spell-check: %.2f %% of %lld words flagged; %.2f %% of %lld one-letter typos caught",
          falseAlarms, qlonglong(words), caughtPercent, qlonglong(typos));
    QVERIFY(words > 20000 && typos > 3000);
    QVERIFY(falseAlarms <= 5.0);
    QVERIFY(caughtPercent >= 90.0);
}

void TestHatReadingRealText::englishWordsStay_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<double>("mostChanged");
    QTest::newRow("in bare text") << Typed::BareOrHSystem << 0.15;
    QTest::newRow("in h-system text") << Typed::HSystem << 0.05;
}

// Words of an English text mixed into Esperanto: small letters, no
// apostrophe, as a writer quotes them.
void TestHatReadingRealText::englishWordsStay()
{
    QFETCH(Typed, typed);
    QFETCH(double, mostChanged);
    const EoDictionary &dictionary = EoDictionary::shared();
    qsizetype words = 0;
    QStringList changed;
    for (const QString &word : linesOf(americanWords)) {
        if (word.contains(u'\'') || word.front().isUpper())
            continue;
        ++words;
        const QString result = readWord(word, dictionary, typed).chosen;
        if (result != word)
            changed.append(word + u" → "_qs + result);
    }
    const double percent = 100.0 * changed.size() / words;
    qInfo("English: %lld of %lld words changed (%.3f %%): %s", qlonglong(changed.size()),
          qlonglong(words), percent, qPrintable(changed.mid(0, 60).join(u", ")));
    QVERIFY(words > 50000);
    QVERIFY(percent <= mostChanged);
}

QTEST_GUILESS_MAIN(TestHatReadingRealText)
#include "tst_hatreading_realtext.moc"
