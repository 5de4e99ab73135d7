// The window on a laptop's small screen, 1024 x 600 (CTest gives this test
// that screen): all of it stays on the screen.
#include "formtesting.h"
#include "storedlayout.h"
#include "tform1.h"

#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void windowStaysOnTheScreen();
};

void TestSmallScreen::windowStaysOnTheScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(available, QRect(0, 0, 1024, 600));

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Once the frame is known (the offscreen platform draws one of 2 px).
    QTRY_VERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3 x %4")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())));
    // Moved up and left just enough, kept its width, and gave up only the
    // height the screen lacks.
    const QMargins frame(form.geometry().left() - form.frameGeometry().left(),
                         form.geometry().top() - form.frameGeometry().top(),
                         form.frameGeometry().right() - form.geometry().right(),
                         form.frameGeometry().bottom() - form.geometry().bottom());
    QCOMPARE(form.width(), StoredLayout::read().windowSize.width());
    QCOMPARE(form.frameGeometry().right(), 1023);
    QCOMPARE(form.frameGeometry().top(), 0);
    QCOMPARE(form.height(), 600 - frame.top() - frame.bottom());
    // The status bar and the picture strip are still there, at the bottom.
    QCOMPARE(form.StatusBar1->geometry().bottom(), form.height() - 1);
    QCOMPARE(form.Image1->height(), StoredLayout::read().stripHeight);
    QVERIFY(form.Memo1->height() > 100);
}

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
