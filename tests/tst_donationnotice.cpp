// The notice's donation line, its QR picture and "Kopii la adreson".
#include "aboutbox.h"
#include "formtesting.h"
#include "release.h"
#include "storedlayout.h"
#include "textareamenu.h"
#include "textconversion.h"
#include "tform1.h"
#include "translator.h"
#include "velnoro_version.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include "bitcoinaddress.h"
#include <memory>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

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

class TestDonationNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void noticeText();
    void pictureIsStoredUnscaledAtTopLeft();
    void shownPictureDecodesToConfiguredContent();
    void withoutAnAddressNothingIsSpendable();
    void addressCanBeCopied_data();
    void addressCanBeCopied();
};

void TestDonationNotice::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestDonationNotice::noticeText()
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

void TestDonationNotice::pictureIsStoredUnscaledAtTopLeft()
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

void TestDonationNotice::shownPictureDecodesToConfiguredContent()
{
    QCOMPARE(contentOfShownPicture(), QStringLiteral(VELNORO_TEST_DONATION_URI));
}

// The project owns no address: a build that was given none must not show
// one, neither in the notice nor in the picture, where a wallet would read it.
void TestDonationNotice::withoutAnAddressNothingIsSpendable()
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

void TestDonationNotice::addressCanBeCopied_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("the notice") << "Label1";
    QTest::newRow("the QR picture") << "Image1";
}

// A right-click on the notice or the picture offers to copy the address,
// and copies exactly the build's; the notice looks and sits as before.
void TestDonationNotice::addressCanBeCopied()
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

QTEST_MAIN(TestDonationNotice)
#include "tst_donationnotice.moc"
