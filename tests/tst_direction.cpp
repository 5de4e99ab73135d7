// The window on a desktop that reads right to left: CTest runs this once
// with Qt's -reverse and once in a Hebrew locale. The stored layout keeps
// reading left to right, so the QR picture stays at the strip's left and
// the notice to its right, clear of it.
#include "formtesting.h"
#include "tform1.h"

#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTranslator>

namespace {

// What mirrors a Qt program in a right-to-left locale is Qt's own catalogue
// for that language (qtbase_he.qm, say), which answers "RTL" when asked for
// QT_LAYOUT_DIRECTION. This one answers only that.
class RightToLeftCatalogue : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0 ? QStringLiteral("RTL") : QString();
    }
    bool isEmpty() const override { return false; }
};

// The columns of the strip that hold the QR picture's dark modules.
std::pair<int, int> darkColumns(QWidget &strip)
{
    const QImage image = strip.grab().toImage();
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 64) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class TestDirection : public QObject
{
    Q_OBJECT

private slots:
    void layoutStaysLeftToRight();
};

void TestDirection::layoutStaysLeftToRight()
{
    RightToLeftCatalogue catalogue;
    if (QLocale().textDirection() == Qt::RightToLeft) {
        QCoreApplication::installTranslator(&catalogue);
        QCoreApplication::processEvents();
    }
    // The run really is on a right-to-left desktop.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
    const auto [first, last] = darkColumns(*form.Image1);
    QVERIFY2(first >= 0 && last < 250,
             qPrintable(QStringLiteral("QR modules in columns %1 to %2").arg(first).arg(last)));
    const QRect picture(form.Image1->pos(), QSize(250, 250));
    QVERIFY(!form.Label1->geometry().intersects(picture));
    QCOMPARE(inClientArea(*form.Label1).topLeft(), QPoint(264, 421));
    QCOMPARE(inClientArea(*form.Memo1), QRect(0, 0, 741, 403));
}

QTEST_MAIN(TestDirection)
#include "tst_direction.moc"
