// The marks of words with several readings: they move with the text, go
// when their word is edited, and give back the word and its readings.
#include "ambiguouswords.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

// "sin kaj ago", both words marked.
struct Fixture
{
    Fixture()
    {
        memo.setPlainText(u"sin kaj ago"_qs);
        marks.markAnew(0, u"sin kaj ago",
                       {{0, 3, {u"sin"_qs, u"ŝin"_qs}}, {8, 3, {u"ago"_qs, u"aĝo"_qs}}});
    }
    QPlainTextEdit memo;
    AmbiguousWords marks{memo};
};

QStringList markedWords(const AmbiguousWords &marks, const QPlainTextEdit &memo)
{
    QStringList words;
    for (const QTextCursor &mark : marks.marksBetween(0, memo.document()->characterCount()))
        words << mark.selectedText();
    return words;
}

} // namespace

class TestAmbiguousWords : public QObject
{
    Q_OBJECT

private slots:
    void marksFollowEdits_data();
    void marksFollowEdits();
    void markAtGivesTheWordAndItsChoices();
    void markingAnewKeepsTheMarksOutside();
};

void TestAmbiguousWords::marksFollowEdits_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // what is replaced
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("a letter typed right before a word") << 0 << 0 << "k" << QStringList{u"ago"_qs};
    QTest::newRow("a letter typed right after it") << 3 << 3 << "o" << QStringList{u"ago"_qs};
    QTest::newRow("a letter inside it") << 1 << 2 << "u" << QStringList{u"ago"_qs};
    QTest::newRow("the space after it taken away") << 3 << 4 << "" << QStringList{u"ago"_qs};
    QTest::newRow("text between the words")
        << 4 << 7 << "aŭ" << QStringList({u"sin"_qs, u"ago"_qs});
    QTest::newRow("a sentence before both")
        << 0 << 0 << "Jes, " << QStringList({u"sin"_qs, u"ago"_qs});
    QTest::newRow("a word after the last")
        << 11 << 11 << " nun" << QStringList({u"sin"_qs, u"ago"_qs});
    QTest::newRow("the same word typed anew") << 8 << 11 << "ago" << QStringList{u"sin"_qs};
}

// An edit that touches a marked word takes its mark away, a letter typed
// on at either end too ("ksin" is no mark of "sin"); the others move with
// the text and stay.
void TestAmbiguousWords::marksFollowEdits()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, text);
    QFETCH(QStringList, marked);
    Fixture fixture;
    QTextCursor cursor(fixture.memo.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    QCOMPARE(markedWords(fixture.marks, fixture.memo), marked);
    QCOMPARE(fixture.marks.count(), marked.size());
}

void TestAmbiguousWords::markAtGivesTheWordAndItsChoices()
{
    Fixture fixture;
    for (const int place : {0, 2, 3}) {
        const AmbiguousWords::Marked marked = fixture.marks.markAt(place);
        QCOMPARE(marked.word.selectedText(), u"sin"_qs);
        QCOMPARE(marked.choices, QStringList({u"sin"_qs, u"ŝin"_qs}));
    }
    QVERIFY(fixture.marks.markAt(5).word.isNull());
    QCOMPARE(fixture.marks.markAt(11).word.selectedText(), u"ago"_qs);
    QCOMPARE(fixture.marks.markAt(11).choices, QStringList({u"ago"_qs, u"aĝo"_qs}));
}

// Marking a part of the text anew (a selection) leaves the marks of the
// rest as they are.
void TestAmbiguousWords::markingAnewKeepsTheMarksOutside()
{
    Fixture fixture;
    fixture.memo.appendPlainText(u"sin"_qs);
    fixture.marks.markAnew(4, u"kaj ago", {{4, 3, {u"kaj"_qs, u"ĵaj"_qs}}});
    QCOMPARE(markedWords(fixture.marks, fixture.memo), QStringList({u"sin"_qs, u"kaj"_qs}));
    fixture.marks.markAnew(12, u"sin", {{12, 3, {u"sin"_qs, u"ŝin"_qs}}});
    QCOMPARE(markedWords(fixture.marks, fixture.memo),
             QStringList({u"sin"_qs, u"kaj"_qs, u"sin"_qs}));
}

QTEST_MAIN(TestAmbiguousWords)
#include "tst_ambiguouswords.moc"
