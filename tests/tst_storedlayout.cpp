// The stored form: it holds the layout specified for the window (the one
// place where these numbers stand in a test; every other test reads them
// from the form, storedlayout.h), and agrees with the build and the letter
// table where it repeats them.
#include "letters.h"
#include "storedlayout.h"
#include "velnoro_version.h"

#include <QTest>

class TestStoredLayout : public QObject
{
    Q_OBJECT

private slots:
    void theSpecifiedLayout();
    void releaseAndYearAreTheBuilds();
    void captionAndDescriptionFollowTheLetterTable();
};

void TestStoredLayout::theSpecifiedLayout()
{
    const StoredLayout &stored = StoredLayout::read();
    QCOMPARE(stored.windowSize, QSize(745, 696));
    QCOMPARE(stored.position, QPoint(280, 111));
    QCOMPARE(stored.frameMargins, QMargins(2, 18, 2, 2));
    QCOMPARE(stored.statusBarHeight, 23);
    QCOMPARE(stored.stripHeight, 250);
    QCOMPARE(stored.notice, QRect(264, 421, 464, 235));
    // What follows from them.
    QCOMPARE(stored.frame(stored.windowSize), QRect(0, 0, 745, 673));
    QCOMPARE(stored.clientArea(stored.windowSize), QSize(741, 653));
    QCOMPARE(stored.memo(stored.windowSize), QRect(0, 0, 741, 403));
    QCOMPARE(stored.strip(stored.windowSize), QRect(0, 403, 741, 250));
    QCOMPARE(stored.statusBar(stored.windowSize), QRect(0, 673, 745, 23));
    QCOMPARE(stored.noticeOnStrip(), QPoint(264, 18));
}

// The form is drawn with the release's caption and the year's status line;
// the build sets both (CMakeLists.txt), and the form must not drift from it.
void TestStoredLayout::releaseAndYearAreTheBuilds()
{
    QMainWindow window;
    Ui::TForm1 ui;
    ui.setupUi(&window);
    QCOMPARE(
        window.windowTitle(),
        QStringLiteral("Velnoro v %1.%2").arg(VELNORO_VERSION_MAJOR).arg(VELNORO_VERSION_MINOR));
    QCOMPARE(ui.StatusBar1->property("simpleText").toString(),
             QStringLiteral("Libera programo, generis " VELNORO_YEAR));
}

// The caption and the text area's description name the letters in the
// table's order (not the alphabet's): they must agree with the table.
void TestStoredLayout::captionAndDescriptionFollowTheLetterTable()
{
    QString smalls, capitals;
    QStringList spacedSmalls, spacedCapitals;
    for (const EsperantoLetter &letter : esperantoLetters) {
        smalls += QChar(letter.small);
        capitals += QChar(letter.capital);
        spacedSmalls << QString(QChar(letter.small));
        spacedCapitals << QString(QChar(letter.capital));
    }
    QMainWindow window;
    Ui::TForm1 ui;
    ui.setupUi(&window);
    const QString caption = ui.GroupBox1->title();
    QVERIFY2(caption.contains(smalls + QStringLiteral(" per klavaroj <F1-F6>")),
             qPrintable(caption));
    QVERIFY2(caption.contains(capitals + QStringLiteral(" <SHIFT + (F1-F6)>")),
             qPrintable(caption));
    const QString description = ui.Memo1->accessibleDescription();
    QVERIFY2(description.contains(spacedSmalls.join(u' ')), qPrintable(description));
    QVERIFY2(description.contains(spacedCapitals.join(u' ')), qPrintable(description));
}

QTEST_MAIN(TestStoredLayout)
#include "tst_storedlayout.moc"
