// The About box: its text, its licence and its key table.
#include "aboutbox.h"
#include "formtesting.h"
#include "release.h"
#include "storedlayout.h"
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

#include <memory>

// Qt Test runs initTestCase before the other slots; the translation it installs is what the
// literal Esperanto strings below depend on.
class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aboutBox();
    void aboutBoxKeepsRoomBetweenColumns();
};

void TestAboutBox::initTestCase()
{
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestAboutBox::aboutBox()
{
    TForm1 form;
    QString title, text, details;
    QStringList buttons;
    // Queued before the item is triggered, since the checks right after the trigger need the
    // strings filled: the timer fires in the event loop that runs while the box is open. Without a
    // modal box the strings stay empty and the first comparison fails, with no null pointer
    // followed.
    QTimer::singleShot(0, &form, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        details = box->detailedText();
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        // Closes the box and lets the trigger return, so the texts are copied out before it.
        box->accept();
    });
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    actionNamed(*menu, aboutItem())->trigger();

    QCOMPARE(title, fromCatalogue("AboutBox", "About Velnoro"));
    // The literal catches a translation that is not in effect: both sides of the comparison above
    // would then be the English source and still agree.
    QCOMPARE(title, QStringLiteral("Pri Velnoro"));
    QVERIFY2(text.contains(QStringLiteral("Velnoro " VELNORO_VERSION)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("MIT")));
    QVERIFY(text.contains(QStringLiteral("<td>F1</td><td>ŝ</td><td>Ŝ</td>")));
    QVERIFY(text.contains(QStringLiteral("<td>F6</td><td>ĉ</td><td>Ĉ</td>")));
    QVERIFY(text.contains(fromCatalogue(
        "AboutBox", "The conversion turns cx, gx, hx, jx, sx and ux into letters, and back.")));
    QVERIFY(text.contains(fromCatalogue("AboutBox",
                                        "The right mouse button, the Menu key or Shift+F10 opens "
                                        "the menu with the letters and the conversions.")));
    QVERIFY(text.contains(QStringLiteral("Shift+F10")));
    // Built from the platform's own key sequences. Were both undefined, their names would be empty
    // here and in the box alike, which the check for "Ctrl+" catches.
    const QString undoAndRedo =
        fromCatalogue("AboutBox", "%1 undoes, %2 redoes.")
            .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText),
                 QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText));
    QVERIFY2(text.contains(undoAndRedo), qPrintable(text));
    QVERIFY(undoAndRedo.contains(QStringLiteral("Ctrl+")));
    QVERIFY(text.contains(TextConversion::whatItLeavesAlone()));
    // The licence itself, as the program ships it, and where the others are.
    // Without F-keys: the typing mode with its shortcut, and the dictionary's
    // commands by their menu items' names.
    QVERIFY2(text.contains(u"Tajpi per x-sistemo (Ctrl+Shift+X)"_qs), qPrintable(text));
    QVERIFY(text.contains(u"Ĉapeligi laŭ la vortaro"_qs));
    QVERIFY(text.contains(u"Kontroli literumadon"_qs));
    // The licence's words as the program ships it, each paragraph one line
    // that the box wraps at its own width.
    QFile licence(QStringLiteral(VELNORO_TEST_LICENSE_FILE));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QString shipped = QString::fromUtf8(licence.readAll());
    QCOMPARE(details.simplified(), shipped.simplified());
    // Two line breaks for each blank line between paragraphs and none elsewhere: a file of three
    // paragraphs has two such blank lines, so the box must have four line breaks. A break left
    // inside a paragraph would raise the count.
    QCOMPARE(details.count(u'\n'), shipped.count(u"\n\n"_qs) * 2);
    QVERIFY(details.contains(u"any person obtaining a copy of this software"_qs));
    // The licence names the year the build sets.
    QVERIFY(details.contains(QStringLiteral("Copyright (c) " VELNORO_YEAR " ")));
    // The box's text is HTML, so the angle brackets are looked for in their escaped form.
    QVERIFY2(text.contains(QStringLiteral("/usr/share/doc/&lt;pako&gt;/copyright")),
             qPrintable(text));
    QCOMPARE(buttons,
             QStringList({fromCatalogue("QPlatformTheme", "OK"),
                          fromCatalogue("QMessageBox", "Show Details...")}));
    QCOMPARE(buttons.first(), QStringLiteral("Bone"));
}

// The key table's columns, laid out as the About box's label lays them out
// with its font: each cell's text ends well before the next column begins.
void TestAboutBox::aboutBoxKeepsRoomBetweenColumns()
{
    QTextDocument document;
    document.setDefaultFont(QApplication::font("QMessageBoxLabel"));
    document.setHtml(AboutBox::text());
    QTextTable *table = nullptr;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        // A table is one kind of frame, and the cast gives null for the others. If none is a table
        // the pointer stays null, and the check after the loop ends the test before it is used.
        if ((table = qobject_cast<QTextTable *>(frame)))
            break;
    }
    QVERIFY(table);
    QCOMPARE(table->rows(), 7);
    QCOMPARE(table->columns(), 3);
    const QFontMetrics metrics(document.defaultFont());
    const qreal room = metrics.averageCharWidth();
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (int row = 0; row < table->rows(); ++row) {
        // Stops before the last column, which has no neighbour: 7 rows of 2 pairs make 14 gaps.
        for (int column = 0; column + 1 < table->columns(); ++column) {
            const QTextBlock cell = table->cellAt(row, column).firstCursorPosition().block();
            const QTextBlock next = table->cellAt(row, column + 1).firstCursorPosition().block();
            // The block's rectangle can be wider than its text, so the end is taken from the first
            // line's natural width. A text that starts at 4 and is 30 wide ends at 34; if the next
            // cell's block starts at 46, the gap is 12.
            const qreal textEnd = layout->blockBoundingRect(cell).left() +
                cell.layout()->lineAt(0).naturalTextWidth();
            const qreal gap = layout->blockBoundingRect(next).left() - textEnd;
            QVERIFY2(gap >= room,
                     qPrintable(QStringLiteral("\"%1\" and \"%2\": %3 px apart")
                                    .arg(cell.text(), next.text())
                                    .arg(gap)));
        }
    }
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
