#include "bitcoinaddress.h"
#include "formtesting.h"
#include "storedlayout.h"
#include "tform1.h"
#include "translator.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Read once the application exists: the form is built to read it.
QSize storedSize()
{
    return StoredLayout::read().windowSize;
}

// The part of the notice that is drawn, in the client area; empty if none.
QRect shownPartOfNotice(const TForm1 &form)
{
    const QLabel &label = *form.Label1;
    if (label.isHidden())
        return {};
    const QRect shown = label.mask().isEmpty() ? label.rect() : label.mask().boundingRect();
    return shown.translated(inClientArea(label).topLeft());
}

bool resizeShownForm(TForm1 &form, const QSize &size)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.resize(size);
    return QTest::qWaitFor([&] { return form.size() == size; });
}

// What a QR reader (zbarimg) reads from the picture as the window shows it;
// a failed read fails the test that asked.
QString contentOfShownPicture()
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty()) {
        QTest::qFail("zbarimg (Debian: zbar-tools) is needed to read the QR picture", __FILE__,
                     __LINE__);
        return {};
    }
    TForm1 form;
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("strip.png"));
    if (!resizeShownForm(form, storedSize()) || !form.Image1->grab().save(shot))
        return {};
    QProcess reader;
    reader.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), shot});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

} // namespace

class TestNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void noticeStaysClearOfTheText();
    void noticeText();
    void statusLine();
    void pictureIsStoredUnscaledAtTopLeft();
    void shownPictureDecodesToConfiguredContent();
    void withoutAnAddressNothingIsSpendable();
    void addressCanBeCopied_data();
    void addressCanBeCopied();
};

void TestNotice::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestNotice::geometry_data()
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

void TestNotice::geometry()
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

void TestNotice::noticeStaysClearOfTheText()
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

void TestNotice::noticeText()
{
    TForm1 form;
    const QLabel &label = *form.Label1;
    const QStringList lines = label.text().split(QLatin1Char('\n'));
    QCOMPARE(
        lines,
        QStringList(
            {"Ne estas reklamoj ĉi tie kaj ĉio estas kreita tute libervole en mia libertempo. ",
             "Bonvolu trovi konsideri subteni kaj disvolvi ĉi tiun retejon per ajna kvanto.", "",
             "Kripta monero BTC:", VELNORO_TEST_DONATION_LINE}));
    // The address is the build's, not the example the form was drawn with.
    const QString formExample = QStringLiteral("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2");
    if (formExample != QLatin1String(VELNORO_TEST_DONATION_LINE))
        QVERIFY(!label.text().contains(formExample));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QVERIFY(!label.wordWrap());
    QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
    // No background of its own, the default font: the strip shows through.
    QVERIFY(!label.autoFillBackground());
    QVERIFY(!label.testAttribute(Qt::WA_SetPalette));
    QVERIFY(!label.testAttribute(Qt::WA_SetFont));
}

void TestNotice::statusLine()
{
    TForm1 form;
    QStatusBar &statusBar = *form.StatusBar1;
    QCOMPARE(form.statusBar(), &statusBar);
    QCOMPARE(statusBar.currentMessage(), QStringLiteral("Libera programo, generis 2024"));
    QVERIFY(statusBar.findChildren<QLabel *>().isEmpty()); // no panels

    // A status tip, as a menu sends while the mouse passes over it, leaves it be.
    QStatusTipEvent tip(QString{});
    QApplication::sendEvent(&form, &tip);
    QCOMPARE(statusBar.currentMessage(), QStringLiteral("Libera programo, generis 2024"));
}

void TestNotice::pictureIsStoredUnscaledAtTopLeft()
{
    QFile file(QStringLiteral(":/mainwindow/images/donation-qr.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QVERIFY2(png.size() < 4096, qPrintable(QString::number(png.size())));
    // IHDR: width and height 250, bit depth 8, colour type 6 (RGBA).
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(png.mid(16, 8), QByteArray::fromHex("000000fa000000fa"));
    QCOMPARE(int(png.at(24)), 8);
    QCOMPARE(int(png.at(25)), 6);

    TForm1 form;
    QVERIFY(resizeShownForm(form, storedSize() + QSize(200, 100)));
    QCOMPARE(form.Image1->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(!form.Image1->hasScaledContents());
    const QImage shown = form.Image1->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage stored = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.copy(0, 0, 250, 250), stored);
}

void TestNotice::shownPictureDecodesToConfiguredContent()
{
    QCOMPARE(contentOfShownPicture(), QStringLiteral(VELNORO_TEST_DONATION_URI));
}

// The project owns no address: a build that was given none must not show
// one, neither in the notice nor in the picture, where a wallet would read it.
void TestNotice::withoutAnAddressNothingIsSpendable()
{
    if (!QStringLiteral(VELNORO_TEST_DONATION_ADDRESS).isEmpty())
        QSKIP("this build has a donation address");
    const QString content = contentOfShownPicture();
    QVERIFY(!content.isEmpty());
    QVERIFY2(!content.startsWith(QLatin1String("bitcoin:"), Qt::CaseInsensitive),
             qPrintable(content));
    TForm1 form;
    const QString lastLine = form.Label1->text().split(QLatin1Char('\n')).last();
    QCOMPARE(lastLine, content);
    QVERIFY(lastLine.contains(QStringLiteral("ne havas adreson")));
    const QStringList words = (lastLine + QLatin1Char(' ') + content).split(QLatin1Char(' '));
    for (const QString &word : words)
        QVERIFY2(!checkBitcoinAddress(word.toStdString()).valid, qPrintable(word));
}

void TestNotice::addressCanBeCopied_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("the notice") << "Label1";
    QTest::newRow("the QR picture") << "Image1";
}

// A right-click on the notice or the picture offers to copy the address,
// and copies exactly the build's; the notice looks and sits as before.
void TestNotice::addressCanBeCopied()
{
    QFETCH(QString, widget);
    TForm1 form;
    QVERIFY(resizeShownForm(form, storedSize()));
    auto *clicked = form.findChild<QWidget *>(widget);
    QVERIFY(clicked);
    const QRect noticeBefore = form.Label1->geometry();
    QGuiApplication::clipboard()->setText(QStringLiteral("malnova"));

    QStringList items;
    bool itemEnabled = false;
    QTimer::singleShot(0, &form, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            items << action->text().remove(QLatin1Char('&'));
        if (!menu->actions().isEmpty()) {
            itemEnabled = menu->actions().first()->isEnabled();
            menu->actions().first()->trigger();
        }
        menu->close();
    });
    const QPoint inside = widget == QLatin1String("Label1") ? QPoint(20, 60) : QPoint(100, 100);
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, clicked->mapToGlobal(inside));
    QApplication::sendEvent(clicked, &click);

    QCOMPARE(items, QStringList{"Kopii la adreson"});
    // Without an address the item is there but greyed, and copies nothing.
    const QString address = QStringLiteral(VELNORO_TEST_DONATION_ADDRESS);
    QCOMPARE(itemEnabled, !address.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(),
             address.isEmpty() ? QStringLiteral("malnova") : address);
    QCOMPARE(form.Label1->geometry(), noticeBefore);
    QCOMPARE(form.Label1->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!form.Label1->testAttribute(Qt::WA_SetCursor));
}

QTEST_MAIN(TestNotice)
#include "tst_notice.moc"
