// UTF-8 read as Latin-1 or Windows-1252 and saved again: which two
// characters stand for which letter. (Mended in text: tst_notations; made
// by iconv from real messages: tests/convert-notations.sh.)
#include "brokenutf8.h"

#include <QTest>

class TestBrokenUtf8 : public QObject
{
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void pairsInText();
    void mends_data();
    void mends();
};

void TestBrokenUtf8::pairs_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("letter"); // empty for none
    // The letters' UTF-8 (ĉ is C4 89), each byte read as Windows-1252 reads
    // it, or where it leaves the byte undefined (9D) as Latin-1 does.
    QTest::newRow("ĉ, Windows-1252") << u"Ä‰"_qs << u"ĉ"_qs;
    QTest::newRow("Ĉ, Windows-1252") << u"Äˆ"_qs << u"Ĉ"_qs;
    QTest::newRow("ĝ") << u"Ä\u009D"_qs << u"ĝ"_qs;
    QTest::newRow("Ĝ, Windows-1252") << u"Äœ"_qs << u"Ĝ"_qs;
    QTest::newRow("ĥ") << u"Ä¥"_qs << u"ĥ"_qs;
    QTest::newRow("Ĥ") << u"Ä¤"_qs << u"Ĥ"_qs;
    QTest::newRow("ĵ") << u"Äµ"_qs << u"ĵ"_qs;
    QTest::newRow("Ĵ") << u"Ä´"_qs << u"Ĵ"_qs;
    QTest::newRow("ŝ") << u"Å\u009D"_qs << u"ŝ"_qs;
    QTest::newRow("Ŝ, Windows-1252") << u"Åœ"_qs << u"Ŝ"_qs;
    QTest::newRow("ŭ") << u"Å\u00AD"_qs << u"ŭ"_qs;
    QTest::newRow("Ŭ") << u"Å¬"_qs << u"Ŭ"_qs;
    QTest::newRow("ĉ, Latin-1") << u"Ä\u0089"_qs << u"ĉ"_qs;
    QTest::newRow("Ĉ, Latin-1") << u"Ä\u0088"_qs << u"Ĉ"_qs;
    QTest::newRow("Ĝ, Latin-1") << u"Ä\u009C"_qs << u"Ĝ"_qs;
    QTest::newRow("Ŝ, Latin-1") << u"Å\u009C"_qs << u"Ŝ"_qs;
    QTest::newRow("a German name") << u"Är"_qs << QString();
    QTest::newRow("a Swedish one") << u"Ås"_qs << QString();
    QTest::newRow("Å alone") << u"Å"_qs << QString();
    QTest::newRow("another letter's lead") << u"Ã‰"_qs << QString();
    QTest::newRow("the signs without their lead") << u"a‰"_qs << QString();
}

void TestBrokenUtf8::pairs()
{
    QFETCH(QString, pair);
    QFETCH(QString, letter);
    const char16_t found = brokenLetterAt(pair, 0);
    QCOMPARE(found ? QString(QChar(found)) : QString(), letter);
}

void TestBrokenUtf8::pairsInText()
{
    QCOMPARE(brokenPairsIn(u"la Ä‰ambro, Å\u00ADto kaj Ärger"_qs), 2);
    QCOMPARE(brokenPairsIn(u"Ä"_qs), 0);
    QCOMPARE(brokenPairsIn(QString()), 0);
}

void TestBrokenUtf8::mends_data()
{
    QTest::addColumn<qsizetype>("pairs");
    QTest::addColumn<bool>("asked");  // whether a word-checker is given
    QTest::addColumn<bool>("isWord"); // what it says
    QTest::addColumn<bool>("mends");
    QTest::newRow("several") << qsizetype(2) << false << false << true;
    QTest::newRow("one, a word") << qsizetype(1) << true << true << true;
    QTest::newRow("one, no word") << qsizetype(1) << true << false << false;
    QTest::newRow("one, nobody to ask") << qsizetype(1) << false << false << false;
    QTest::newRow("none") << qsizetype(0) << true << true << false;
}

void TestBrokenUtf8::mends()
{
    QFETCH(qsizetype, pairs);
    QFETCH(bool, asked);
    QFETCH(bool, isWord);
    QFETCH(bool, mends);
    BrokenUtf8 broken{pairs, {}};
    if (asked)
        broken.isWord = [isWord](const QString &) { return isWord; };
    QCOMPARE(broken.mends(u"ĉambro"), mends);
}

QTEST_APPLESS_MAIN(TestBrokenUtf8)
#include "tst_brokenutf8.moc"
