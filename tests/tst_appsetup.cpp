/*
 * Runs the program's start-up calls once on the test's application, then reads their effects back
 * from Qt's application-wide state: the icon, the names and a translated Qt text. The slots after
 * initTestCase rely on that shared state and do not set it up again. One of them also builds a
 * window, to see that the application's icon does not replace its own.
 */
#include "appsetup.h"
#include "tform1.h"
#include "velnoro_version.h"

#include <QApplication>
#include <QTest>

class TestAppSetup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void applicationIconHasEverySize();
    void namedForTheDesktop();
    void windowKeepsItsOwnIcon();
    void qtTextsSpeakEsperanto();
};

void TestAppSetup::initTestCase()
{
    setUpApplication(*qApp);
    setApplicationIcon();
}

void TestAppSetup::applicationIconHasEverySize()
{
    const QIcon icon = QApplication::windowIcon();
    QList<QSize> expected;
    for (const int side : VELNORO_ICON_SIZES)
        expected << QSize(side, side);
    // An empty list of sizes could match an icon without images, and the loop below would then
    // check nothing.
    QCOMPARE(expected.size(), 6);
    QCOMPARE(icon.availableSizes(), expected);
    for (const QSize &size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.size(), size);
        QVERIFY(image.hasAlphaChannel());
        QVERIFY(image.pixelColor(0, 0).alpha() < 64); // the rounded tile leaves the corner clear
        const QColor middle = image.pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY(middle.green() > middle.red() && middle.green() > middle.blue()); // the green star
    }
}

void TestAppSetup::namedForTheDesktop()
{
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(VELNORO_APP_ID));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Velnoro"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(VELNORO_VERSION));
}

void TestAppSetup::windowKeepsItsOwnIcon()
{
    TForm1 form;
    // A window without an icon of its own reports the application's, so this single size shows
    // that the form has set one.
    QCOMPARE(form.windowIcon().availableSizes(), QList<QSize>({QSize(17, 16)}));
}

void TestAppSetup::qtTextsSpeakEsperanto()
{
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Paste"),
             QStringLiteral("&Alglui"));
}

QTEST_MAIN(TestAppSetup)
#include "tst_appsetup.moc"
