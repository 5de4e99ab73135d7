// The text area's own behaviour beside Qt's: Tab left to focus navigation,
// pasting nothing, long words wrapped, Shift+F10, zoom, the wait cursor while
// a paste or a zoom runs, and the caret that rests.
#include "formtesting.h"
#include "textareamenu.h"
#include "tform1.h"
#include "translator.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

class TestTMemo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zoom_data();
    void zoom();
    void zoomWithTheWheel();
    void pasteAndZoomShowTheWaitCursor_data();
    void pasteAndZoomShowTheWaitCursor();
    void caretStopsBlinkingWhenTheWriterPauses();
    void tabNeverEntersTheText_data();
    void tabNeverEntersTheText();
    void tabMovesFocusWhereThereIsSomewhereToGo();
    void pasteWithNothingOnTheClipboard_data();
    void pasteWithNothingOnTheClipboard();
    void longWordWrapsInsteadOfRunningOutOfSight();
    void aRunOfAMillionLettersBreaksAnywhere_data();
    void aRunOfAMillionLettersBreaksAnywhere();
    void shiftF10OpensTheMenuAtTheCaret();
    void rightButtonOpensTheMenuWhenItComesUp();
};

void TestTMemo::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestTMemo::zoom_data()
{
    QTest::addColumn<QList<int>>("keys"); // Qt keys pressed with Ctrl
    QTest::addColumn<qreal>("expectedChange");
    QTest::addColumn<bool>("atLimit");

    QTest::newRow("Ctrl+plus") << QList<int>{Qt::Key_Plus} << qreal(1) << false;
    QTest::newRow("Ctrl+= (plus unshifted)") << QList<int>{Qt::Key_Equal} << qreal(1) << false;
    QTest::newRow("Ctrl+minus twice")
        << QList<int>{Qt::Key_Minus, Qt::Key_Minus} << qreal(-2) << false;
    QTest::newRow("Ctrl+0 brings back the default")
        << QList<int>{Qt::Key_Plus, Qt::Key_Plus, Qt::Key_0} << qreal(0) << false;
    QTest::newRow("never smaller than 6 pt") << QList<int>(40, Qt::Key_Minus) << qreal(0) << true;
    QTest::newRow("never larger than 72 pt") << QList<int>(90, Qt::Key_Plus) << qreal(0) << true;
}

void TestTMemo::zoom()
{
    QFETCH(QList<int>, keys);
    QFETCH(qreal, expectedChange);
    QFETCH(bool, atLimit);

    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    memo.setPlainText(QStringLiteral("teksto"));
    const qreal before = memo.font().pointSizeF();
    const QFont statusFont = form->StatusBar1->font();

    for (const int key : keys)
        QTest::keyClick(&memo, Qt::Key(key), Qt::ControlModifier);

    const qreal after = memo.font().pointSizeF();
    if (atLimit)
        QVERIFY(after == TMemo::smallestPointSize || after == TMemo::largestPointSize);
    else
        QCOMPARE(after, before + expectedChange);
    // Nothing else in the window changes, and the text is untouched.
    QCOMPARE(form->StatusBar1->font(), statusFont);
    QCOMPARE(form->Label1->font(), statusFont);
    QCOMPARE(memo.toPlainText(), QStringLiteral("teksto"));
}

void TestTMemo::zoomWithTheWheel()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    const qreal before = memo.font().pointSizeF();
    const auto wheel = [&](int angle, Qt::KeyboardModifiers modifiers) {
        const QPointF at(10, 10);
        QWheelEvent event(at, memo.viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo.viewport(), &event);
    };

    wheel(120, Qt::ControlModifier);
    wheel(120, Qt::ControlModifier);
    QCOMPARE(memo.font().pointSizeF(), before + 2);
    // A touchpad's small steps add up to one.
    wheel(-60, Qt::ControlModifier);
    QCOMPARE(memo.font().pointSizeF(), before + 2);
    wheel(-60, Qt::ControlModifier);
    QCOMPARE(memo.font().pointSizeF(), before + 1);
    // Without Ctrl the wheel scrolls and does not zoom.
    wheel(-120, Qt::NoModifier);
    QCOMPARE(memo.font().pointSizeF(), before + 1);
}

namespace {

// Notes the cursor Qt shows over every window at the moment the text area's
// text or font changes.
class CursorAtChange : public QObject
{
public:
    explicit CursorAtChange(TMemo &memo)
    {
        memo.installEventFilter(this);
        connect(memo.document(), &QTextDocument::contentsChanged, this, [this] { note(); });
    }
    QList<Qt::CursorShape> shapes;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange)
            note();
        return QObject::eventFilter(watched, event);
    }

private:
    void note() { shapes << shownOverride(); }
};

} // namespace

void TestTMemo::pasteAndZoomShowTheWaitCursor_data()
{
    QTest::addColumn<int>("key"); // with Ctrl
    QTest::newRow("Ctrl+V") << int(Qt::Key_V);
    QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus);
    QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus);
    QTest::newRow("Ctrl+0") << int(Qt::Key_0);
}

// Each takes seconds on a long text: the writer sees that the program works.
void TestTMemo::pasteAndZoomShowTheWaitCursor()
{
    QFETCH(int, key);
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    memo.zoomBy(3); // so that Ctrl+0 changes something
    QGuiApplication::clipboard()->setText(QStringLiteral("alglui"));
    CursorAtChange changes(memo);

    QTest::keyClick(&memo, Qt::Key(key), Qt::ControlModifier);
    QVERIFY(!changes.shapes.isEmpty());
    for (const Qt::CursorShape shape : std::as_const(changes.shapes))
        QCOMPARE(shape, Qt::WaitCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// A blink has Qt lay out the caret's whole paragraph again: an idle window
// with a long paragraph must not go on doing that.
void TestTMemo::caretStopsBlinkingWhenTheWriterPauses()
{
    QStyleHints &hints = *QGuiApplication::styleHints();
    const int desktopFlashTime = hints.cursorFlashTime();
    QVERIFY(desktopFlashTime > 0);
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    QTest::keyClick(&memo, Qt::Key_A);
    QCOMPARE(hints.cursorFlashTime(), desktopFlashTime);

    QElapsedTimer paused;
    paused.start();
    QTRY_COMPARE_WITH_TIMEOUT(hints.cursorFlashTime(), 0, 3 * TMemo::blinkingStopsAfterMs);
    // Not before the pause has lasted (a coarse timer may fire 5 % early).
    QVERIFY(paused.elapsed() >= TMemo::blinkingStopsAfterMs * 9 / 10);

    // A key, or a click, and it blinks again.
    QTest::keyClick(&memo, Qt::Key_B);
    QCOMPARE(hints.cursorFlashTime(), desktopFlashTime);
    hints.setCursorFlashTime(0);
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(hints.cursorFlashTime(), desktopFlashTime);
    QCOMPARE(memo.toPlainText(), QStringLiteral("ab"));
}

void TestTMemo::tabNeverEntersTheText_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Shift+Tab as Tab")
        << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    // Where no window manager takes them.
    QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("Ctrl+Alt+Tab") << int(Qt::Key_Tab)
                                  << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+Shift+Tab")
        << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier);
}

// The window exactly as built: the text area is its only focus stop, so Tab
// has nowhere to go, and must still not be typed.
void TestTMemo::tabNeverEntersTheText()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    setTextAndSelection(memo, QStringLiteral("ab"), 1, 1);

    QTest::keyClick(&memo, Qt::Key(key), modifiers);
    QTest::keyClick(&memo, Qt::Key_F1);

    QCOMPARE(memo.toPlainText(), QStringLiteral("aŝb"));
    QCOMPARE(QApplication::focusWidget(), &memo);
}

void TestTMemo::tabMovesFocusWhereThereIsSomewhereToGo()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QLineEdit other(form.get());
    other.show();
    QWidget::setTabOrder(&memo, &other);
    memo.setFocus();

    QTest::keyClick(&memo, Qt::Key_Tab);

    QVERIFY(memo.toPlainText().isEmpty());
    QCOMPARE(QApplication::focusWidget(), &other);
}

void TestTMemo::pasteWithNothingOnTheClipboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert)
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Shift+Insert")
        << int(Qt::Key_Insert) << (Qt::ControlModifier | Qt::ShiftModifier);
}

// A clipboard that nobody owns hands Qt 6.4 a QMimeData with no formats,
// and its own paste crashes on that: the text must survive instead.
void TestTMemo::pasteWithNothingOnTheClipboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    setTextAndSelection(memo, QStringLiteral("abc"), 1, 2);
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QVERIFY(!memo.canPaste());

    QTest::keyClick(&memo, Qt::Key(key), modifiers);
    QTest::mouseClick(memo.viewport(), Qt::MiddleButton);

    QCOMPARE(memo.toPlainText(), QStringLiteral("abc"));

    // Something real on the clipboard pastes as ever.
    QGuiApplication::clipboard()->setText(QStringLiteral("ĉu"));
    QVERIFY(memo.canPaste());
    setTextAndSelection(memo, QStringLiteral("abc"), 1, 2);
    memo.paste();
    QCOMPARE(memo.toPlainText(), QStringLiteral("aĉuc"));
}

void TestTMemo::longWordWrapsInsteadOfRunningOutOfSight()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    const QString word = QString(199, QLatin1Char('m')) + QLatin1Char('w');

    QTest::keyClicks(&memo, QStringLiteral("vorto: ") + word);

    const QTextLayout &layout = *memo.document()->firstBlock().layout();
    QVERIFY2(layout.lineCount() >= 3, qPrintable(QString::number(layout.lineCount())));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QVERIFY2(line.naturalTextWidth() <= memo.viewport()->width(),
                 qPrintable(QStringLiteral("line %1").arg(i)));
    }
    // Words still wrap at their boundaries: the short one stands alone.
    QCOMPARE(layout.lineAt(0).textLength(), 7);
    QVERIFY(memo.viewport()->rect().contains(memo.cursorRect()));
}

void TestTMemo::aRunOfAMillionLettersBreaksAnywhere_data()
{
    QTest::addColumn<bool>("typedOnto");
    QTest::newRow("pasted") << false;
    QTest::newRow("grown by typing onto a long run") << true;
}

// Pasted, or grown past the limit by a key, a run without spaces makes
// lines break anywhere, which Qt lays out in a time that grows with the
// length alone; once it is gone, words wrap as the form says again. (Left
// to wrap at words first, a million letters took Qt a minute and a half.)
void TestTMemo::aRunOfAMillionLettersBreaksAnywhere()
{
    QFETCH(bool, typedOnto);
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    const QTextOption::WrapMode formWrap = memo.wordWrapMode();
    QCOMPARE(formWrap, QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString run(typedOnto ? TMemo::longestWrappedRun : 1000000, u'a');
    QGuiApplication::clipboard()->setText(run);
    QTest::keyClicks(&memo, u"Saluton "_qs);
    memo.paste();
    QTest::keyClicks(&memo, u" kaj"_qs);
    QCOMPARE(memo.wordWrapMode(), typedOnto ? formWrap : QTextOption::WrapAnywhere);
    if (typedOnto) {
        memo.moveCursor(QTextCursor::Left, QTextCursor::MoveAnchor);
        memo.moveCursor(QTextCursor::WordLeft);
        memo.moveCursor(QTextCursor::Left);
        QTest::keyClick(&memo, Qt::Key_A);
        QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);
    }
    QVERIFY(memo.toPlainText().startsWith(u"Saluton aaa"_qs));
    QVERIFY(memo.toPlainText().endsWith(u"aaa kaj"_qs));
    const QTextLayout &layout = *memo.document()->firstBlock().layout();
    QVERIFY(layout.lineCount() > 2);
    QVERIFY(layout.lineAt(1).naturalTextWidth() <= memo.viewport()->width());

    // Undone, or taken out by a key, the run is gone, and words wrap at
    // their boundaries again.
    memo.selectAll();
    QTest::keyClick(&memo, Qt::Key_Delete);
    QTest::keyClicks(&memo, u"vorto"_qs);
    QCOMPARE(memo.wordWrapMode(), formWrap);
}

// As the Menu key does: the menu opens at the caret, and F10 types nothing.
void TestTMemo::shiftF10OpensTheMenuAtTheCaret()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    memo.setPlainText(QStringLiteral("saluton\nal vi"));
    memo.moveCursor(QTextCursor::End);
    const QPoint caret = memo.viewport()->mapToGlobal(memo.cursorRect().center());

    QStringList items;
    QPoint openedAt;
    QTimer::singleShot(0, form.get(), [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : actionsOf(*menu))
            items << plainText(*action);
        openedAt = menu->pos();
        menu->close();
    });
    QTest::keyClick(&memo, Qt::Key_F10, Qt::ShiftModifier);

    QVERIFY(items.contains(insertLetterItem()));
    QVERIFY(items.contains(convertToLetters()));
    QVERIFY2((openedAt - caret).manhattanLength() < 10,
             qPrintable(QStringLiteral("menu at %1,%2, caret at %3,%4")
                            .arg(openedAt.x())
                            .arg(openedAt.y())
                            .arg(caret.x())
                            .arg(caret.y())));
    QCOMPARE(memo.toPlainText(), QStringLiteral("saluton\nal vi"));
    QTest::keyClick(&memo, Qt::Key_F10);
    QCOMPARE(memo.toPlainText(), QStringLiteral("saluton\nal vi"));
    QVERIFY(!QApplication::activePopupWidget());
}

// The right button held: F1 to F6 reach the text, and the menu opens as
// the button comes up, where it comes up.
void TestTMemo::rightButtonOpensTheMenuWhenItComesUp()
{
    const auto form = shownForm();
    QVERIFY(form);
    TMemo &memo = *form->Memo1;
    memo.setPlainText(u"ab"_qs);
    memo.moveCursor(QTextCursor::End);
    QWindow &window = *form->windowHandle();
    const QPoint place = memo.viewport()->mapTo(form.get(), QPoint(40, 40));
    // A menu that opens is noted and closed: it would hold the test.
    QPoint openedAt;
    QTimer closer;
    connect(&closer, &QTimer::timeout, form.get(), [&] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            openedAt = menu->pos();
            menu->close();
        }
    });
    closer.start(10);
    QTest::mousePress(&window, Qt::RightButton, {}, place);
    QCOMPARE(openedAt, QPoint());
    QTest::keyClick(&memo, Qt::Key_F1);
    QTest::keyClick(&memo, Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(memo.toPlainText(), u"abŝĈ"_qs);

    QTest::mouseRelease(&window, Qt::RightButton, {}, place + QPoint(5, 3));
    QCOMPARE(openedAt, window.mapToGlobal(place + QPoint(5, 3)));
    QCOMPARE(memo.toPlainText(), u"abŝĈ"_qs);
}

QTEST_MAIN(TestTMemo)
#include "tst_tmemo.moc"
