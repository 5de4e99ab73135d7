// The x-system conversion on real text from Debian's packages: the
// Esperanto word list (wesperanto), the Esperanto proverbs (fortunes-eo)
// and the American and British English word lists (wamerican, wbritish).
#include "xsystem.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// fortunes' format: entries separated by lines holding a single %.
QStringList proverbsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList proverbs;
    for (const QString &entry : QString::fromUtf8(file.readAll()).split(QStringLiteral("\n%\n"))) {
        if (!entry.trimmed().isEmpty())
            proverbs << entry;
    }
    return proverbs;
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 128)
            return false;
    }
    return true;
}

const QString esperantoWords = QStringLiteral("/usr/share/dict/esperanto");
const QString esperantoProverbs = QStringLiteral("/usr/share/games/fortunes/eo/proverbaro");
const QString americanWords = QStringLiteral("/usr/share/dict/american-english");
const QString britishWords = QStringLiteral("/usr/share/dict/british-english");

} // namespace

class TestXSystemRealText : public QObject
{
    Q_OBJECT

private slots:
    void esperantoComesBackExactly_data();
    void esperantoComesBackExactly();
    void englishWordsStay_data();
    void englishWordsStay();
};

void TestXSystemRealText::esperantoComesBackExactly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("proverbs");
    QTest::newRow("wesperanto") << esperantoWords << false;
    QTest::newRow("fortunes-eo") << esperantoProverbs << true;
}

// Written in the x-system and read back, every word and every proverb is
// what it was, and its x-system form is plain ASCII wherever its letters are.
void TestXSystemRealText::esperantoComesBackExactly()
{
    QFETCH(QString, path);
    QFETCH(bool, proverbs);
    const QStringList texts = proverbs ? proverbsOf(path) : linesOf(path);
    QVERIFY2(texts.size() > (proverbs ? 1000 : 1000000), qPrintable(path));

    QStringList mismatches, notAscii;
    qsizetype withLetters = 0;
    for (const QString &text : texts) {
        const QString xText = toXSystem(text);
        withLetters += xText != text;
        if (fromXSystem(xText) != text)
            mismatches << text;
        if (!isAscii(xText) &&
            isAscii(QString(text).remove(QRegularExpression(QStringLiteral("[ĉĝĥĵŝŭĈĜĤĴŜŬ]")))))
            notAscii << text;
    }
    qInfo("%s: %lld texts, %lld with letters to convert", qPrintable(path), qlonglong(texts.size()),
          qlonglong(withLetters));
    QCOMPARE(mismatches.mid(0, 10), QStringList());
    QCOMPARE(notAscii.mid(0, 10), QStringList());
}

void TestXSystemRealText::englishWordsStay_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("wamerican") << americanWords;
    QTest::newRow("wbritish") << britishWords;
}

// Read as x-system text, an English word changes only where ux follows a
// vowel or starts the word (of 90 words with ux, these 26); and every word
// comes back exactly from the x-system.
void TestXSystemRealText::englishWordsStay()
{
    QFETCH(QString, path);
    const QStringList words = linesOf(path);
    QVERIFY2(words.size() > 100000, qPrintable(path));
    QStringList changed, mismatches;
    for (const QString &word : words) {
        if (fromXSystem(word) != word)
            changed << word;
        if (fromXSystem(toXSystem(word)) != word)
            mismatches << word;
    }
    // The same words in both lists: French plurals and names, and the
    // English words that keep a French or Latin aux.
    const QStringList expected{"Bayeux",      "Bayeux's", "Bordeaux",  "Bordeaux's",   "Giraudoux",
                               "Giraudoux's", "Lascaux",  "Lascaux's", "Malraux",      "Malraux's",
                               "Sioux",       "Sioux's",  "adieux",    "auxiliaries",  "auxiliary",
                               "auxiliary's", "bauxite",  "bauxite's", "beaux",        "bureaux",
                               "châteaux",    "milieux",  "plateaux",  "portmanteaux", "tableaux",
                               "trousseaux"};
    QCOMPARE(changed, expected);
    for (const QString &word : changed)
        QVERIFY2(QRegularExpression(QStringLiteral("(^|[aeiou])ux")).match(word).hasMatch(),
                 qPrintable(word));
    QCOMPARE(mismatches, QStringList());
}

QTEST_APPLESS_MAIN(TestXSystemRealText)
#include "tst_xsystem_realtext.moc"
