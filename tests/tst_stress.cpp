// Floods and huge texts: no keystroke may be lost or garbled.
#include "formtesting.h"
#include "tform1.h"

#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

void send(QWidget &to, QEvent::Type type, Qt::Key key, const QString &text, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(&to, &event);
}

// Holds a key down for `count` key-downs, as the keyboard's auto-repeat sends them.
void holdKey(QWidget &to, Qt::Key key, int count)
{
    for (int i = 0; i < count; ++i)
        send(to, QEvent::KeyPress, key, QString(), i > 0);
    send(to, QEvent::KeyRelease, key, QString(), false);
}

} // namespace

class TestStress : public QObject
{
    Q_OBJECT

private slots:
    void hundredThousandAutoRepeatedLetters();
    void heldKeyInOneParagraph();
    void lettersIntoFiftyMegabytesPasted();
    void everyWritingAidOnAWordOfAMillionLetters();
};

// Qt lays out a whole paragraph again on every edit, so a single paragraph of
// 100,000 letters would make this a test of Qt's text layout, not of the
// letter keys. The flood goes into 1,000 lines of 100 held-down letters.
void TestStress::hundredThousandAutoRepeatedLetters()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    constexpr int lines = 1000;
    constexpr int perLine = 100;

    for (int line = 0; line < lines; ++line) {
        if (line > 0)
            QTest::keyClick(&memo, Qt::Key_Return);
        holdKey(memo, Qt::Key_F2, perLine);
    }

    const QString text = memo.toPlainText();
    const QString oneLine(perLine, QChar(0x011D));
    QCOMPARE(text.count(QChar(0x011D)), lines * perLine);
    QCOMPARE(text.size(), lines * perLine + lines - 1); // nothing else but the line breaks
    QCOMPARE(text, QStringList(lines, oneLine).join(QLatin1Char('\n')));

    memo.undo();
    QString expected = text;
    expected.chop(1);
    QCOMPARE(memo.toPlainText(), expected);
}

void TestStress::heldKeyInOneParagraph()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    memo.setPlainText(QStringLiteral("Antaŭ "));
    memo.moveCursor(QTextCursor::End);

    holdKey(memo, Qt::Key_F6, 1500);
    holdKey(memo, Qt::Key_F1, 1500);

    QCOMPARE(memo.toPlainText(),
             QStringLiteral("Antaŭ ") + QString(1500, QChar(0x0109)) +
                 QString(1500, QChar(0x015D)));
    memo.undo();
    QCOMPARE(memo.toPlainText(),
             QStringLiteral("Antaŭ ") + QString(1500, QChar(0x0109)) +
                 QString(1499, QChar(0x015D)));
}

void TestStress::lettersIntoFiftyMegabytesPasted()
{
    auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;

    const QString line = QStringLiteral("Tiu ĉi linio estas parto de tre granda teksto algluita.");
    QString big;
    constexpr qsizetype size = 50 * 1000 * 1000;
    big.reserve(size);
    while (big.size() < size)
        big += line + QString(79 - line.size(), QLatin1Char(' ')) + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(big);

    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo.document()->characterCount() - 1, big.size());

    // At the end, where the paste left the caret.
    QTest::keyClick(&memo, Qt::Key_F3, Qt::ShiftModifier);
    // And in the middle of a line in the middle.
    const int middle = int(big.size() / 2 / 80 * 80 + 10);
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(middle);
    memo.setTextCursor(cursor);
    QTest::keyClick(&memo, Qt::Key_F4);
    QCOMPARE(memo.textCursor().position(), middle + 1);

    const QString text = memo.toPlainText();
    QCOMPARE(text.size(), big.size() + 2);
    QCOMPARE(text.at(middle), QChar(0x0135));
    QCOMPARE(text.back(), QChar(0x016C));
    QVERIFY(QStringView(text).first(middle) == QStringView(big).first(middle));
    QVERIFY(QStringView(text).sliced(middle + 1, big.size() - middle) ==
            QStringView(big).sliced(middle));

    // The window closes cleanly, huge text and all.
    QVERIFY(form->close());
    form.reset();
    QGuiApplication::clipboard()->clear();
}

// A pasted base64 block or hash: each command that reads words finishes,
// and leaves the word as it was, whatever it does with the words around it.
void TestStress::everyWritingAidOnAWordOfAMillionLetters()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    const QString word = u"sagaco"_qs.repeated(1000000 / 6);
    QGuiApplication::clipboard()->setText(u"Cu "_qs + word + u" cu"_qs);
    memo.paste();
    const auto wordStays = [&] { return memo.toPlainText().indexOf(word) == 3; };
    const auto trigger = [&](const QString &item, int at) {
        QTextCursor place(memo.document());
        place.setPosition(at);
        const std::unique_ptr<QMenu> menu(form->createMemo1Menu(memo.cursorRect(place).center()));
        QAction *action = actionNamed(*menu, item);
        QVERIFY2(action, qPrintable(item));
        action->trigger();
        QVERIFY(commandEnded(memo));
    };

    trigger(checkSpellingItem(), 0);
    QTRY_VERIFY(!drawnUnderlines(memo).isEmpty());
    // The menu at the word: no suggestion for it, and nothing changed.
    trigger(copyAllItem(), 3 + 10);
    QVERIFY(wordStays());
    trigger(restoreHatsItem(), 0);
    QCOMPARE(memo.toPlainText(), u"Ĉu "_qs + word + u" ĉu"_qs);
    trigger(convertToX(), 0);
    QCOMPARE(memo.toPlainText(), u"Cxu "_qs + word + u" cxu"_qs);
    trigger(convertToLetters(), 0);
    QCOMPARE(memo.toPlainText(), u"Ĉu "_qs + word + u" ĉu"_qs);
    trigger(typeInXSystemItem(), 0);
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, u" sxi"_qs);
    QCOMPARE(memo.toPlainText(), u"Ĉu "_qs + word + u" ĉu ŝi"_qs);
    QVERIFY(wordStays());
}

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
