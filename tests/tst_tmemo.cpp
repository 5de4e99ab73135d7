// The text area's own behaviour beside Qt's: zooming its text, and the wait
// cursor while a paste or a zoom runs.
#include "formtesting.h"
#include "tform1.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

class TestTMemo : public QObject
{
    Q_OBJECT

private slots:
    void zoom_data();
    void zoom();
    void zoomWithTheWheel();
    void pasteAndZoomShowTheWaitCursor_data();
    void pasteAndZoomShowTheWaitCursor();
    void caretStopsBlinkingWhenTheWriterPauses();
};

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
    void note()
    {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        shapes << (cursor ? cursor->shape() : Qt::ArrowCursor);
    }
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

QTEST_MAIN(TestTMemo)
#include "tst_tmemo.moc"
