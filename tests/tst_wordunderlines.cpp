// The underlines of the text area: only the words in view are read, however
// long the text or its paragraph, and the underlines follow the view.
#include "ambiguouswords.h"
#include "formtesting.h"
#include "spellcheck.h"
#include "storedlayout.h"
#include "tmemo.h"
#include "wordknowledge.h"
#include "wordunderlines.h"

#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

namespace {

// Knows every word without an x, and counts the words it is asked about.
class CountingDictionary : public WordKnowledge
{
public:
    bool knows(const QString &word) const override
    {
        ++asked;
        return !word.contains(u'x');
    }
    qint64 count(const QString &) const override { return 0; }
    mutable qsizetype asked = 0;
};

CountingDictionary countingDictionary;

const WordKnowledge &dictionary()
{
    return countingDictionary;
}

// A text area with its underlines, at the stored size of the window's and
// wrapping its lines as the window's does.
struct Fixture
{
    Fixture()
    {
        const StoredLayout &stored = StoredLayout::read();
        memo.resize(stored.memo(stored.windowSize).size());
        memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        new WordUnderlines(memo, spellCheck, ambiguous, dictionary);
        memo.show();
    }
    TMemo memo;
    SpellCheck spellCheck{&memo};
    AmbiguousWords ambiguous{memo};
};

QStringList underlined(const TMemo &memo, QTextCharFormat::UnderlineStyle style)
{
    QStringList words;
    for (const WordUnderlines::Drawn &drawn : drawnUnderlines(memo)) {
        if (drawn.isMark == (style == QTextCharFormat::DotLine))
            words << drawn.word.selectedText();
    }
    return words;
}

QStringList waved(const TMemo &memo)
{
    return underlined(memo, QTextCharFormat::SpellCheckUnderline);
}

// The words under the text area's own extra selections.
QStringList qtSelected(const TMemo &memo)
{
    QStringList words;
    for (const QTextEdit::ExtraSelection &selection : memo.extraSelections())
        words << selection.cursor.selectedText();
    return words;
}

// A word of its own for each number: "vortoab", "vortoac", ...
QString wordOf(const QString &stem, int number)
{
    QString word = stem;
    for (; number > 0; number /= 26)
        word += QChar(u'a' + number % 26);
    return word;
}

// Some 40,000 words, every fourth "cxiuj", in lines that differ or as one
// paragraph.
QString longText(bool oneParagraph, const QString &stem = u"vorto"_qs)
{
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << wordOf(stem, i) + u" vorto vorto cxiuj"_qs;
    return lines.join(oneParagraph ? u' ' : u'\n');
}

// Waits until the underlines have been worked out again after a change.
bool settled(qsizetype askedBefore)
{
    return QTest::qWaitFor([&] { return countingDictionary.asked > askedBefore; });
}

// Only what is on the screen was read: fewer words than fill the view
// several times over, of a text of 40,000.
constexpr qsizetype aFewViewsOfWords = 3000;

} // namespace

class TestWordUnderlines : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void onlyTheWordsInViewAreRead_data();
    void onlyTheWordsInViewAreRead();
    void theWordTypedIsCheckedOnceLeft_data();
    void theWordTypedIsCheckedOnceLeft();
    void underlinesFollowTheViewInALongParagraph();
    void aLongParagraphsUnderlinesAreQtsSelections_data();
    void aLongParagraphsUnderlinesAreQtsSelections();
    void aLineTypedLongerKeepsItsUnderlines();
    void aWordOfAMillionLettersIsReadAsNone();
    void marksOfALongParagraphAreThoseInView();
};

void TestWordUnderlines::init()
{
    countingDictionary.asked = 0;
}

void TestWordUnderlines::onlyTheWordsInViewAreRead_data()
{
    QTest::addColumn<bool>("oneParagraph");
    QTest::addColumn<QString>("change");
    for (const bool oneParagraph : {false, true}) {
        const char *text = oneParagraph ? "one paragraph" : "lines";
        for (const char *change :
             {"pasted", "typed in the middle", "scrolled", "resized", "zoomed"})
            QTest::addRow("%s, %s", text, change) << oneParagraph << QString::fromLatin1(change);
    }
}

// After a paste, a key, a scroll, a resize and a zoom, the check reads the
// words in view, not the paragraph or the text they stand in.
void TestWordUnderlines::onlyTheWordsInViewAreRead()
{
    QFETCH(bool, oneParagraph);
    QFETCH(QString, change);
    Fixture fixture;
    TMemo &memo = fixture.memo;
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    fixture.spellCheck.setOn(true);
    memo.setPlainText(longText(oneParagraph));
    QTRY_VERIFY(!waved(memo).isEmpty());
    QVERIFY2(countingDictionary.asked < aFewViewsOfWords,
             qPrintable(QString::number(countingDictionary.asked)));

    QTextCursor middle(memo.document());
    middle.setPosition(memo.document()->characterCount() / 2);
    const qsizetype before = countingDictionary.asked;
    if (change == u"pasted") {
        memo.selectAll();
        memo.insertPlainText(longText(oneParagraph, u"alia"_qs));
    } else if (change == u"typed in the middle") {
        memo.setTextCursor(middle);
        memo.ensureCursorVisible();
        QTest::keyClicks(&memo, u" cxu"_qs);
    } else if (change == u"scrolled") {
        memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum() / 2);
    } else if (change == u"resized") {
        memo.resize(900, 600);
    } else {
        memo.zoomBy(-4);
    }
    QVERIFY(settled(before));
    QTRY_VERIFY(!waved(memo).isEmpty());
    const qsizetype read = countingDictionary.asked - before;
    QVERIFY2(read < aFewViewsOfWords, qPrintable(QString::number(read)));
    for (const QString &word : waved(memo))
        QVERIFY2(word.contains(u'x'), qPrintable(word));
}

void TestWordUnderlines::theWordTypedIsCheckedOnceLeft_data()
{
    QTest::addColumn<QString>("before"); // in the text, the caret after it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("underlined");
    QTest::newRow("the word being typed") << QString() << "axb cxd" << QStringList{u"axb"_qs};
    QTest::newRow("and once a space ends it")
        << QString() << "axb cxd " << QStringList{u"axb"_qs, u"cxd"_qs};
    QTest::newRow("before a letter makes a file name of it")
        << QString() << "fox." << QStringList{u"fox"_qs};
    QTest::newRow("a letter that makes a file name of the chunk")
        << QString() << "fox.t" << QStringList();
    QTest::newRow("and letters typed on in it") << QString() << "fox.txt" << QStringList();
    QTest::newRow("typed on at a word's end after the caret came there") << "axb"
                                                                         << "c" << QStringList();
    QTest::newRow("typed on in the word after the caret came there") << "yyy axb"
                                                                     << "cd" << QStringList();
}

// Each key has the words underlined as they now stand, also where letters
// typed at the end of the word being typed change no other word.
void TestWordUnderlines::theWordTypedIsCheckedOnceLeft()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QStringList, underlined);
    Fixture fixture;
    TMemo &memo = fixture.memo;
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    fixture.spellCheck.setOn(true);
    if (!before.isEmpty()) {
        memo.setPlainText(before);
        QTRY_VERIFY(!waved(memo).isEmpty());
        memo.moveCursor(QTextCursor::End);
    }
    // As a writer types: the underlines worked out after each key.
    for (const QChar key : typed) {
        QTest::keyClicks(&memo, QString(key));
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(waved(memo), underlined);
}

// Scrolled into the middle of one paragraph, the words underlined are
// those on the screen.
void TestWordUnderlines::underlinesFollowTheViewInALongParagraph()
{
    Fixture fixture;
    TMemo &memo = fixture.memo;
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.setPlainText(longText(true));
    fixture.spellCheck.setOn(true);
    QScrollBar &bar = *memo.verticalScrollBar();
    bar.setValue(bar.maximum() / 2);
    QTRY_VERIFY(!drawnUnderlines(memo).isEmpty());
    const auto [from, to] = memo.shownRange();
    QVERIFY(from > memo.document()->characterCount() / 4);
    QVERIFY(to > from);
    const QList<WordUnderlines::Drawn> underlines = drawnUnderlines(memo);
    for (const WordUnderlines::Drawn &underline : underlines) {
        QVERIFY(underline.word.selectionStart() >= from - 32);
        QVERIFY(underline.word.selectionEnd() <= to + 32);
    }
    // The words in view, each once: some four in every line shown.
    QVERIFY(underlines.size() > 10);
    QVERIFY(underlines.size() < 400);
}

void TestWordUnderlines::aLongParagraphsUnderlinesAreQtsSelections_data()
{
    QTest::addColumn<bool>("oneParagraph");
    QTest::newRow("lines: drawn over the text") << false;
    QTest::newRow("one paragraph: Qt's selections") << true;
}

// Over a long paragraph, an underline drawn after the text would have Qt
// read the whole paragraph again at each paint: there the underlines are
// the text area's extra selections, the same words.
void TestWordUnderlines::aLongParagraphsUnderlinesAreQtsSelections()
{
    QFETCH(bool, oneParagraph);
    Fixture fixture;
    TMemo &memo = fixture.memo;
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    fixture.spellCheck.setOn(true);
    memo.setPlainText(longText(oneParagraph));
    QTRY_VERIFY(!waved(memo).isEmpty());
    QCOMPARE(qtSelected(memo), oneParagraph ? waved(memo) : QStringList());
}

// A line typed past the length where its underlines become Qt's keeps them,
// and they come back over the text when it is shortened again.
void TestWordUnderlines::aLineTypedLongerKeepsItsUnderlines()
{
    Fixture fixture;
    TMemo &memo = fixture.memo;
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    fixture.spellCheck.setOn(true);
    memo.setPlainText(QString(4088, u'a') + u" axb "_qs);
    memo.moveCursor(QTextCursor::End);
    QTRY_COMPARE(waved(memo), QStringList{u"axb"_qs});
    QVERIFY(qtSelected(memo).isEmpty());
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&memo, Qt::Key_B);
        QCoreApplication::processEvents();
    }
    QTRY_COMPARE(qtSelected(memo), QStringList{u"axb"_qs});
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&memo, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(qtSelected(memo).isEmpty());
    QCOMPARE(waved(memo), QStringList{u"axb"_qs});
}

// A run of a million letters without a space: no word the dictionary could
// know, read at the cost of the view alone, and nothing drawn under it.
void TestWordUnderlines::aWordOfAMillionLettersIsReadAsNone()
{
    Fixture fixture;
    TMemo &memo = fixture.memo;
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    const QString word(1000000, u'x');
    memo.setPlainText(u"cxu "_qs + word + u" cxu"_qs);
    fixture.spellCheck.setOn(true);
    QTRY_COMPARE(waved(memo), QStringList{u"cxu"_qs});
    memo.moveCursor(QTextCursor::End);
    QTRY_COMPARE(waved(memo), QStringList{u"cxu"_qs});
    QVERIFY(countingDictionary.asked < aFewViewsOfWords);
    QCOMPARE(memo.toPlainText(), u"cxu "_qs + word + u" cxu"_qs);
}

// A hundred thousand marks in one paragraph: those in view are drawn.
void TestWordUnderlines::marksOfALongParagraphAreThoseInView()
{
    Fixture fixture;
    TMemo &memo = fixture.memo;
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    const QString text = QStringList(100000, u"sin"_qs).join(u' ');
    memo.setPlainText(text);
    QList<AmbiguousWords::Word> marks;
    for (int i = 0; i < 100000; ++i)
        marks.append({4 * i, 3, {u"sin"_qs, u"ŝin"_qs}});
    fixture.ambiguous.markAnew(0, text, marks);
    QTRY_VERIFY(!underlined(memo, QTextCharFormat::DotLine).isEmpty());
    QVERIFY(drawnUnderlines(memo).size() < 1000);
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
    QTRY_VERIFY(drawnUnderlines(memo).last().word.selectionEnd() == int(text.size()));
    QVERIFY(drawnUnderlines(memo).size() < 1000);
}

QTEST_MAIN(TestWordUnderlines)
#include "tst_wordunderlines.moc"
