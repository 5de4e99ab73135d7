/*
 * Feeds a table of frame rectangles and screen areas through fittedInto() and compares the result
 * exactly. A frame that fits keeps its place, one that sticks out is moved, and only what is
 * larger than the area shrinks. It is plain rectangle arithmetic, so no window is opened.
 */
#include "screenfit.h"

#include <QTest>

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void fittedInto_data();
    void fittedInto();
};

void TestScreenFit::fittedInto_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");

    // The stored window with a window manager's frame: 4 px borders, 26 px title.
    const QRect framed(280, 111, 753, 726);
    QTest::newRow("fits: stays exactly") << framed << QRect(0, 0, 1600, 1400) << framed;
    QTest::newRow("fits to the last pixel") << framed << QRect(0, 0, 1033, 837) << framed;
    QTest::newRow("laptop 1366 x 768: moves up just enough")
        << framed << QRect(0, 0, 1366, 768) << QRect(280, 42, 753, 726);
    QTest::newRow("panel at the top takes 32 px")
        << framed << QRect(0, 32, 1366, 736) << QRect(280, 42, 753, 726);
    // 1024 - 753 = 271 gives the new left edge; 726 exceeds 600, so the top goes to 0 and the
    // height to 600.
    QTest::newRow("1024 x 600: moves up and left, then shrinks in height")
        << framed << QRect(0, 0, 1024, 600) << QRect(271, 0, 753, 600);
    QTest::newRow("narrow and low: shrinks both ways")
        << framed << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
    QTest::newRow("off the left and top edges: moves in")
        << QRect(-50, -20, 300, 200) << QRect(0, 0, 1024, 600) << QRect(0, 0, 300, 200);
    QTest::newRow("second screen to the right")
        << QRect(1500, 111, 753, 726) << QRect(1366, 0, 1920, 1050) << QRect(1500, 111, 753, 726);
    QTest::newRow("no screen area known: left alone") << framed << QRect() << framed;
}

void TestScreenFit::fittedInto()
{
    QFETCH(QRect, window);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);

    // The leading :: is needed, as the slot of the same name hides the free function.
    const QRect fitted = ::fittedInto(window, available);

    QCOMPARE(fitted, expected);
    // An empty area contains no rectangle, so the last row must skip this.
    if (!available.isEmpty())
        QVERIFY(available.contains(fitted));
}

QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
