// The window on a desktop that reads right to left: CTest runs this once
// with Qt's -reverse and once in a Hebrew locale. Set up as the program sets
// itself up, it keeps reading left to right: the QR picture stays at the
// strip's left and the notice to its right, clear of it, and the status
// line starts at the left.
#include "appsetup.h"
#include "formtesting.h"
#include "storedlayout.h"
#include "tform1.h"

#include <QLabel>
#include <QLocale>
#include <QStatusBar>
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

// The first and last columns of a widget that hold dark pixels: the QR
// picture's modules, or the ink of a text.
std::pair<int, int> darkColumns(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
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

    setUpApplication(*qApp);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.layoutDirection(), Qt::LeftToRight);
    const auto [first, last] = darkColumns(*form.Image1);
    QVERIFY2(first >= 0 && last < 250,
             qPrintable(QStringLiteral("QR modules in columns %1 to %2").arg(first).arg(last)));
    const QRect picture(form.Image1->pos(), QSize(250, 250));
    QVERIFY(!form.Label1->geometry().intersects(picture));
    const StoredLayout &stored = StoredLayout::read();
    QCOMPARE(inClientArea(*form.Label1).topLeft(), stored.notice.topLeft());
    QCOMPARE(inClientArea(*form.Memo1), stored.memo(stored.windowSize));

    // Qt draws plain text in the direction its painter has, which comes
    // from the application, not the window: the status line's ink.
    const auto [textFirst, textLast] = darkColumns(*form.StatusBar1);
    QVERIFY2(textFirst >= 0 && textLast < form.StatusBar1->width() / 2,
             qPrintable(QStringLiteral("status line in columns %1 to %2 of %3")
                            .arg(textFirst)
                            .arg(textLast)
                            .arg(form.StatusBar1->width())));
}

QTEST_MAIN(TestDirection)
#include "tst_direction.moc"
