// The text area's own behaviour beside Qt's: zooming its text.
#include "formtesting.h"
#include "tform1.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

class TestTMemo : public QObject
{
    Q_OBJECT

private slots:
    void zoom_data();
    void zoom();
    void zoomWithTheWheel();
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

QTEST_MAIN(TestTMemo)
#include "tst_tmemo.moc"
