// What the reading of a text decides, as edits: which words change, to
// what, and which are marked, in the places of the text as typed.
#include "eodictionary.h"
#include "hatedits.h"

#include <QTest>

namespace {

// "start+length: replacement" with "[choice|choice]" for a mark.
QStringList described(const QList<TextEdit> &edits)
{
    QStringList all;
    for (const TextEdit &edit : edits) {
        QString each = QString::number(edit.position) + u'+' + QString::number(edit.length) +
            u": "_qs + edit.replacement;
        if (!edit.choices.isEmpty())
            each += u" ["_qs + edit.choices.join(u'|') + u']';
        all << each;
    }
    return all;
}

} // namespace

class TestHatEdits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void edits_data();
    void edits();
    void survey_data();
    void survey();
    void slipsThatLeaveAWordCount();
    void stopsWhenCancelled();
};

void TestHatEdits::initTestCase()
{
    QVERIFY2(EoDictionary::shared().isAvailable(), "myspell-eo is not installed");
}

void TestHatEdits::edits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("edits");
    QTest::newRow("nothing to do") << "La kato dormas." << QStringList{};
    QTest::newRow("bare: the words that change, nothing else")
        << "La kato mangis gin." << QStringList{u"8+6: manĝis"_qs, u"15+3: ĝin"_qs};
    QTest::newRow("bare: two words, marked")
        << "La kato sangis." << QStringList{u"8+6: ŝanĝis [ŝanĝis|sangis]"_qs};
    QTest::newRow("the h-system: places in the text as typed")
        << "Chu vi shanghis ghin?"
        << QStringList{u"0+3: Ĉu"_qs, u"7+8: ŝanĝis"_qs, u"16+4: ĝin"_qs};
    QTest::newRow("a word left as no word is marked, not changed")
        << "Ni nagis en la lago." << QStringList{u"3+5: nagis [naĝis|nagis]"_qs};
    QTest::newRow("an English sentence: none") << "which car should I take" << QStringList{};
}

void TestHatEdits::edits()
{
    QFETCH(QString, text);
    QFETCH(QStringList, edits);
    HatEdits reading(text, EoDictionary::shared());
    const TextHats kind = reading.survey().kind();
    QCOMPARE(described(reading.edits(kind)), edits);
}

void TestHatEdits::survey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hSystem");
    QTest::addColumn<bool>("hasHats");
    QTest::addColumn<qsizetype>("hatted");
    QTest::addColumn<qsizetype>("slips");
    QTest::addColumn<qsizetype>("slipsShown"); // of the hatted words, left bare
    QTest::newRow("bare") << "Cu vi sangis gin?" << false << false << qsizetype(0) << qsizetype(2)
                          << qsizetype(0);
    QTest::newRow("the h-system") << "Chu vi shanghis ghin?" << true << false << qsizetype(0)
                                  << qsizetype(0) << qsizetype(0);
    // "sangis" is a word: no slip, whatever its hats.
    QTest::newRow("with hats") << "Ĉu vi sangis ĝin?" << false << true << qsizetype(2)
                               << qsizetype(0) << qsizetype(2);
    QTest::newRow("with hats, two left out")
        << "Ĉu vi mangis gin?" << false << true << qsizetype(1) << qsizetype(2) << qsizetype(1);
    QTest::newRow("with hats, words without them too")
        << "La aĝo de la ĉelo." << false << true << qsizetype(2) << qsizetype(0) << qsizetype(0);
    QTest::newRow("no word that takes a hat")
        << "La kato dormas." << false << false << qsizetype(0) << qsizetype(0) << qsizetype(0);
}

void TestHatEdits::survey()
{
    QFETCH(QString, text);
    QFETCH(bool, hSystem);
    QFETCH(bool, hasHats);
    QFETCH(qsizetype, hatted);
    QFETCH(qsizetype, slips);
    QFETCH(qsizetype, slipsShown);
    const HatsTally tally = HatEdits(text, EoDictionary::shared()).survey();
    QCOMPARE(tally.kind().hSystem, hSystem);
    QCOMPARE(tally.kind().hasHats, hasHats);
    QCOMPARE(tally.hatted, hatted);
    QCOMPARE(tally.slips, slips);
    QCOMPARE(tally.hattedWithSlipShown, slipsShown);
}

// A writer who leaves one hat in ten out, in a long text half of whose
// hatted words are words without their hats too ("aĝo", "ago"): only half
// the slips show, yet the rate the text tells is near one in ten.
void TestHatEdits::slipsThatLeaveAWordCount()
{
    HatsTally tally;
    tally.hasHats = true;
    tally.hatted = 9000;
    tally.hattedWithSlipShown = 4500;
    tally.slips = 500; // of 1000 left out
    QVERIFY2(qAbs(tally.kind().slipRate - 0.1) < 0.005,
             qPrintable(QString::number(tally.kind().slipRate)));
}

// Cancelled, the reading stops at once: no edit after where it stood.
void TestHatEdits::stopsWhenCancelled()
{
    const QString text = u"Cu vi sangis gin? "_qs.repeated(100);
    WorkProgress progress;
    progress.cancel();
    HatEdits reading(text, EoDictionary::shared());
    QVERIFY(reading.edits({}, ReadingPass(&progress)).isEmpty());
    QVERIFY(!HatEdits(text, EoDictionary::shared()).edits({}).isEmpty());
}

QTEST_GUILESS_MAIN(TestHatEdits)
#include "tst_hatedits.moc"
