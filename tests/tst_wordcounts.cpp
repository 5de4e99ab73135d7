// Word counts: each form's own and its family's, read from the shipped
// file's lines and less a part of them, as the hat tests take a fold away.
#include "wordcounts.h"

#include <QTest>

class TestWordCounts : public QObject
{
    Q_OBJECT

private slots:
    void readsItsLines();
    void familiesShareARoot_data();
    void familiesShareARoot();
    void aPartTakenAway();
    void pairsOfWords();
    void likelierFollower_data();
    void likelierFollower();
    void aPairTakenAway();
};

namespace {

// "celo" is met three times as often as "ĉelo", but "ĉelo" after "la".
WordCounts cellsAndAims()
{
    WordCounts counts;
    counts.read(u"celo\t300\nĉelo\t100\npago\t5\nenhavas\t40\n"_qs);
    counts.readPairs(u"la\tĉelo\t20\nla\tpago\t3\nĉelo\tenhavas\t6\ncelo\tde\t8\n"_qs);
    return counts;
}

} // namespace

void TestWordCounts::readsItsLines()
{
    WordCounts counts;
    // Three lines count. The ones without a word, without a tab or without a number are passed
    // over, and the last needs no newline.
    counts.read(u"# Made from packages\nŝanĝi\t5\nŝanĝo\t3\n\tno word\nbroken line\nkaj\tmany\n"
                u"dosiero\t2"_qs);
    QCOMPARE(counts.formCount(), 3);
    QCOMPARE(counts.count(u"ŝanĝi"_qs), 5);
    QCOMPARE(counts.count(u"Ŝanĝi"_qs), 5);
    QCOMPARE(counts.count(u"dosiero"_qs), 2);
    QCOMPARE(counts.count(u"kaj"_qs), 0);
    QCOMPARE(counts.count(u"broken"_qs), 0);
}

void TestWordCounts::familiesShareARoot_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<qint64>("family");
    // ŝanĝas is not in the text itself, yet it gets the sum for ŝanĝi, ŝanĝo and ŝanĝojn.
    QTest::newRow("a verb's") << "ŝanĝas" << qint64(5 + 3 + 1);
    QTest::newRow("an accusative plural") << "ŝanĝojn" << qint64(5 + 3 + 1);
    QTest::newRow("another root") << "ŝanco" << qint64(0);
    QTest::newRow("a short word is its own") << "kaj" << qint64(7);
}

void TestWordCounts::familiesShareARoot()
{
    QFETCH(QString, form);
    QFETCH(qint64, family);
    WordCounts counts;
    counts.read(u"ŝanĝi\t5\nŝanĝo\t3\nŝanĝojn\t1\nkaj\t7\n"_qs);
    QCOMPARE(counts.familyCount(form), family);
}

void TestWordCounts::aPartTakenAway()
{
    WordCounts counts;
    counts.read(u"ŝanĝi\t5\nŝanĝo\t3\n"_qs);
    counts.add(u"ŝanĝi"_qs, -5);
    QCOMPARE(counts.count(u"ŝanĝi"_qs), 0);
    // The family had 5 + 3 = 8, and taking away the 5 of ŝanĝi leaves the 3 of ŝanĝo.
    QCOMPARE(counts.familyCount(u"ŝanĝi"_qs), 3);
    // The smallest count among the roots decides: kaj was never read, so it brings the answer down
    // to 0.
    QCOMPARE(counts.rarestRootCount({u"ŝanĝ"_qs, u"kaj"_qs}), 0);
    QCOMPARE(counts.rarestRootCount({u"ŝanĝ"_qs}), 3);
    QCOMPARE(counts.rarestRootCount({}), 0);
}

void TestWordCounts::pairsOfWords()
{
    WordCounts counts;
    // The later line for the same pair has no number and must leave the 39 as it is.
    counts.readPairs(u"# Made from packages\nla\tĉelo\t39\nregulaj\tpagoj\t10\nla\tcelo\n"
                     u"\tĉelo\t3\nla\tĉelo\tmany\n"_qs);
    QCOMPARE(counts.pairCount(u"la"_qs, u"ĉelo"_qs), 39);
    QCOMPARE(counts.pairCount(u"La"_qs, u"Ĉelo"_qs), 39);
    // The order of the two words is part of the pair.
    QCOMPARE(counts.pairCount(u"ĉelo"_qs, u"la"_qs), 0);
    QCOMPARE(counts.pairCount(u"la"_qs, u"celo"_qs), 0);
    QCOMPARE(counts.pairCount(u""_qs, u"ĉelo"_qs), 0);
    counts.addPair(u"regulaj"_qs, u"pagoj"_qs, -10);
    QCOMPARE(counts.pairCount(u"regulaj"_qs, u"pagoj"_qs), 0);
}

void TestWordCounts::likelierFollower_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("likelier");
    QTest::addColumn<QString>("lessLikely");
    QTest::newRow("a pair seen against one never seen") << "la"
                                                        << "ĉelo"
                                                        << "celo";
    QTest::newRow("in any case") << "La"
                                 << "Ĉelo"
                                 << "celo";
    QTest::newRow("never seen after it: the form met more often") << "la"
                                                                  << "celo"
                                                                  << "pago";
    QTest::newRow("after a word that begins no pair") << "nekonata"
                                                      << "celo"
                                                      << "ĉelo";
    QTest::newRow("at the start of a sentence") << ""
                                                << "celo"
                                                << "ĉelo";
    QTest::newRow("a form never met at all") << ""
                                             << "pago"
                                             << "ŝtato";
}

void TestWordCounts::likelierFollower()
{
    QFETCH(QString, first);
    QFETCH(QString, likelier);
    QFETCH(QString, lessLikely);
    const WordCounts counts = cellsAndAims();
    QVERIFY(counts.logFollows(first, likelier) > counts.logFollows(first, lessLikely));
}

// A fold's own pairs taken away leave the counts as if never seen.
void TestWordCounts::aPairTakenAway()
{
    WordCounts counts = cellsAndAims();
    counts.addPair(u"la"_qs, u"ĉelo"_qs, -20);
    QVERIFY(counts.logFollows(u"la"_qs, u"celo"_qs) > counts.logFollows(u"la"_qs, u"ĉelo"_qs));
    counts.addPair(u"la"_qs, u"pago"_qs, -3);
    QCOMPARE(counts.logFollows(u"la"_qs, u"celo"_qs),
             counts.logFollows(u"nekonata"_qs, u"celo"_qs));
}

QTEST_APPLESS_MAIN(TestWordCounts)
#include "tst_wordcounts.moc"
