// The notice's place: on a small form of its own, built here the way the
// stored form is built (a captioned frame with a text area over a picture
// strip, and a notice placed freely on the strip), and on the window at
// sizes that move the strip or cut the notice.
#include "captionroom.h"
#include "formtesting.h"
#include "noticeplace.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

constexpr int stripHeight = 100;
const QMargins frameMargins(2, 18, 2, 2);

struct SmallForm
{
    QMainWindow window;
    QGroupBox *frame = new QGroupBox(QStringLiteral("Titolo"));
    QLabel *strip = new QLabel;
    QLabel *notice = new QLabel(QStringLiteral("Avizo"), frame);

    // The notice drawn at `place` relative to the strip, at the window's own size.
    explicit SmallForm(QPoint place)
    {
        window.resize(500, 400);
        window.setCentralWidget(frame);
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(frameMargins);
        layout->setSpacing(0);
        layout->addWidget(new QPlainTextEdit, 1);
        strip->setFixedHeight(stripHeight);
        strip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        layout->addWidget(strip);
        const QPoint stripCorner(frameMargins.left(), 400 - frameMargins.bottom() - stripHeight);
        notice->setGeometry(QRect(stripCorner + place, QSize(200, 60)));
        auto *noticePlace = new NoticePlace(window, *frame, *strip, *notice);
        new CaptionRoom(*frame);
        noticePlace->widenWindowToShowIt();
    }
};

} // namespace

class TestNoticePlace : public QObject
{
    Q_OBJECT

private slots:
    void noticeKeepsItsDrawnPlaceOnTheStrip_data();
    void noticeKeepsItsDrawnPlaceOnTheStrip();
    void geometry_data();
    void geometry();
    void noticeStaysClearOfTheText();
};

void TestNoticePlace::noticeKeepsItsDrawnPlaceOnTheStrip_data()
{
    QTest::addColumn<QPoint>("place");
    QTest::newRow("the stored form's place") << QPoint(264, 18);
    QTest::newRow("moved left and up") << QPoint(40, 5);
    QTest::newRow("at the strip's corner") << QPoint(0, 0);
}

// Wherever the form draws the notice, it stays there relative to the strip,
// at the first size and as the window grows.
void TestNoticePlace::noticeKeepsItsDrawnPlaceOnTheStrip()
{
    QFETCH(QPoint, place);
    SmallForm form(place);
    form.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    QCOMPARE(form.notice->pos() - form.strip->pos(), place);

    form.window.resize(500, 700);
    QTRY_COMPARE(form.strip->y(), 700 - frameMargins.bottom() - stripHeight);
    QCOMPARE(form.notice->pos() - form.strip->pos(), place);
}

void TestNoticePlace::geometry_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<QRect>("strip");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QRect>("labelShown");
    QTest::addColumn<QRect>("statusBar");

    // Everything as the stored form has it, at a window size; the notice
    // keeps its place on the strip and is cut at the frame's client area.
    const StoredLayout &stored = StoredLayout::read();
    const auto row = [&](const char *name, QSize window) {
        const QRect label(stored.strip(window).topLeft() + stored.noticeOnStrip(),
                          stored.notice.size());
        QTest::newRow(name) << window << stored.memo(window) << stored.strip(window) << label
                            << label.intersected(QRect(QPoint(), stored.clientArea(window)))
                            << stored.statusBar(window);
    };
    const QSize size = storedSize();
    const int noticeLeft = stored.notice.left();
    const int frameSides = stored.frameMargins.left() + stored.frameMargins.right();
    // At the stored size the label's last pixels fall below the client area.
    row("stored size", size);
    // All extra height goes to the text area; the strip and the notice on it move down.
    row("19 px taller", size + QSize(0, 19));
    row("500 px taller", size + QSize(0, 500));
    row("wider", size + QSize(300, 0));
    // Narrower: the notice is cut at the client area's right edge ...
    row("400 wide", QSize(400, size.height()));
    row("client 1 px wider than the notice's left",
        QSize(noticeLeft + 1 + frameSides, size.height()));
    // ... and hidden once the client area ends where it begins.
    row("client as wide as the notice's left", QSize(noticeLeft + frameSides, size.height()));
    row("client 200 wide", QSize(200 + frameSides, size.height()));
}

void TestNoticePlace::geometry()
{
    QFETCH(QSize, windowSize);
    QFETCH(QRect, memo);
    QFETCH(QRect, strip);
    QFETCH(QRect, label);
    QFETCH(QRect, labelShown);
    QFETCH(QRect, statusBar);

    TForm1 form;
    QVERIFY(resizeShownForm(form, windowSize));

    QCOMPARE(form.GroupBox1->geometry(), StoredLayout::read().frame(windowSize));
    QCOMPARE(inClientArea(*form.Memo1), memo);
    QCOMPARE(inClientArea(*form.Image1), strip);
    QCOMPARE(inClientArea(*form.Label1), label);
    QCOMPARE(shownPartOfNotice(form), labelShown);
    QCOMPARE(form.StatusBar1->geometry(), statusBar);
}

void TestNoticePlace::noticeStaysClearOfTheText()
{
    TForm1 form;
    // The notice is drawn above the strip, so it comes after the picture.
    const QObjectList children = form.GroupBox1->children();
    QVERIFY(children.indexOf(form.Label1) > children.indexOf(form.Image1));

    for (int extra = 0; extra <= 600; extra += 40) {
        QVERIFY(resizeShownForm(form, storedSize() + QSize(0, extra)));
        QVERIFY2(!form.Memo1->geometry().intersects(form.Label1->geometry()),
                 qPrintable(QStringLiteral("%1 px taller").arg(extra)));
        QCOMPARE(form.Label1->pos() - form.Image1->pos(), StoredLayout::read().noticeOnStrip());
    }
    form.showMaximized();
    QTRY_VERIFY(form.isMaximized());
    QVERIFY(!form.Memo1->geometry().intersects(form.Label1->geometry()));
    QVERIFY(form.Label1->isVisible());
}

QTEST_MAIN(TestNoticePlace)
#include "tst_noticeplace.moc"
