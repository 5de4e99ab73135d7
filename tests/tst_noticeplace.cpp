// The notice's place on a small form of its own, built here the way the
// stored form is built: a captioned frame with a text area over a picture
// strip, and a notice placed freely on the strip.
#include "captionroom.h"
#include "noticeplace.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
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

QTEST_MAIN(TestNoticePlace)
#include "tst_noticeplace.moc"
