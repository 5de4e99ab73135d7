// The text area's context menu: letters without F-keys, the x-system
// conversions, copying everything, the About box.
#include "aboutbox.h"
#include "formtesting.h"
#include "textareamenu.h"
#include "textconversion.h"
#include "tform1.h"
#include "translator.h"
#include "velnoro_version.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <memory>

namespace {

// Cuts an action's text down to its label: "&Kopii\tCtrl+C" becomes "Kopii". A text without a tab
// splits into one piece, so first() has something to return.
QString plainText(const QAction &action)
{
    return action.text().split(QLatin1Char('\t')).first().remove(QLatin1Char('&'));
}

// Leaves separators out, so a position in the result counts real items. The tests that pick a
// letter with at() depend on this.
QList<QAction *> actionsOf(const QMenu &menu)
{
    QList<QAction *> actions;
    for (QAction *action : menu.actions()) {
        if (!action->isSeparator())
            actions << action;
    }
    return actions;
}

// Compares the bare label, without mnemonic or key hint, and returns the first match, or nullptr
// if there is none.
QAction *actionNamed(const QMenu &menu, const QString &text)
{
    for (QAction *action : actionsOf(menu)) {
        if (plainText(*action) == text)
            return action;
    }
    return nullptr;
}

// The first setPosition moves both ends of the cursor, the second just the position. An anchor
// behind the position gives a backward selection, and equal values a bare caret. textCursor()
// returns a copy, so the change counts only once it is set again.
void select(QPlainTextEdit &memo, int anchor, int position)
{
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

const QString convertToLetters = QStringLiteral("Konverti x-sistemon al ĉapelitaj literoj");
const QString convertToX = QStringLiteral("Konverti ĉapelitajn literojn al x-sistemo");

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuSpeaksEsperanto();
    void letterItemsInsertAsTheirKeys_data();
    void letterItemsInsertAsTheirKeys();
    void letterItemIsItsOwnUndoStep();
    void conversion_data();
    void conversion();
    void conversionIsOneUndoStep();
    void writingGoesOnAtTheCaretAfterAConversion();
    void conversionKeepsTheView_data();
    void conversionKeepsTheView();
    void copyAllLeavesSelectionAlone();
    void shiftF10OpensTheMenuAtTheCaret();
    void aboutBox();
    void aboutBoxKeepsRoomBetweenColumns();
};

void TestMenu::initTestCase()
{
    // The tests find menu items by their Esperanto labels, so the translation has to be in place
    // first. If this fails, Qt Test runs none of the other tests.
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestMenu::menuSpeaksEsperanto()
{
    TForm1 form;
    // The test owns the menu. Declared after the form, it is destroyed before the form it was
    // created for.
    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(form));
    QStringList texts;
    for (const QAction *action : actionsOf(*menu))
        texts << plainText(*action);
    QCOMPARE(
        texts,
        QStringList({"Malfari", "Refari", "Eltondi", "Kopii", "Alglui", "Forigi", "Elekti ĉion",
                     "Enmeti literon", convertToLetters, convertToX, "Kopii ĉion", "Pri Velnoro"}));

    // Both conversions say what they leave as it is.
    QVERIFY(menu->toolTipsVisible());
    // "Linux" ends in ux, the x-system's spelling of ŭ, which makes it a good example of a word
    // that must survive conversion.
    for (const QString &conversion : {convertToLetters, convertToX})
        QVERIFY(actionNamed(*menu, conversion)->toolTip().contains(QStringLiteral("Linux")));

    const QMenu *letters = actionNamed(*menu, QStringLiteral("Enmeti literon"))->menu();
    QVERIFY(letters);
    QStringList items;
    for (const QAction *action : actionsOf(*letters)) {
        // Takes the raw text, not plainText, because the key hint behind the tab is part of what
        // is checked.
        items << action->text();
        // Only a hint: the keys work through the key handler, not as shortcuts.
        QVERIFY(action->shortcut().isEmpty());
    }
    // The order matters to other tests: items 0 to 5 are the small letters of F1 to F6, items 6 to
    // 11 the capitals in the same order.
    QCOMPARE(
        items,
        QStringList({"ŝ\tF1", "ĝ\tF2", "ŭ\tF3", "ĵ\tF4", "ĥ\tF5", "ĉ\tF6", "Ŝ\tShift+F1",
                     "Ĝ\tShift+F2", "Ŭ\tShift+F3", "Ĵ\tShift+F4", "Ĥ\tShift+F5", "Ĉ\tShift+F6"}));
}

void TestMenu::letterItemsInsertAsTheirKeys_data()
{
    QTest::addColumn<int>("item");
    for (int item = 0; item < 12; ++item)
        QTest::addRow("item %d", item) << item;
}

// Each item does what its key does, to the same text and selection.
void TestMenu::letterItemsInsertAsTheirKeys()
{
    QFETCH(int, item);
    const auto byMenu = shownForm();
    QVERIFY(byMenu);
    byMenu->Memo1->setPlainText(QStringLiteral("saluton"));
    // Selects "alut", so that one letter replaces four: "s", the letter and "on" remain, 4
    // characters with the caret at 2.
    select(*byMenu->Memo1, 1, 5);
    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(*byMenu));
    actionsOf(*actionNamed(*menu, QStringLiteral("Enmeti literon"))->menu()).at(item)->trigger();

    TForm1 byKey;
    byKey.Memo1->setPlainText(QStringLiteral("saluton"));
    select(*byKey.Memo1, 1, 5);
    // The remainder picks the key and the upper half adds Shift: item 8 is F1 + 2, so Shift+F3,
    // which types Ŭ.
    TKeyCode key = TKeyCode(vkF1 + item % 6);
    byKey.Memo1KeyDown(byKey.Memo1, key, item >= 6 ? TShiftState{ssShift} : TShiftState{});

    QCOMPARE(byMenu->Memo1->toPlainText().size(), 4);
    QCOMPARE(byMenu->Memo1->toPlainText(), byKey.Memo1->toPlainText());
    QCOMPARE(byMenu->Memo1->textCursor().position(), 2);
    QVERIFY(!byMenu->Memo1->textCursor().hasSelection());
}

void TestMenu::letterItemIsItsOwnUndoStep()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, QStringLiteral("ab"));
    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(*form));
    // Item 1 is ĝ, the letter of F2.
    actionsOf(*actionNamed(*menu, QStringLiteral("Enmeti literon"))->menu()).at(1)->trigger();
    QTest::keyClicks(&memo, QStringLiteral("in"));
    QCOMPARE(memo.toPlainText(), QStringLiteral("abĝin"));

    // Qt joins characters typed in a row into one undo step. The first undo must take back "in"
    // alone and the second the ĝ alone, so the letter has joined neither the typing before it nor
    // the typing after it.
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("abĝ"));
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("ab"));
}

void TestMenu::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    // These are compared with the start and end of the selection, so they are in text order even
    // where the anchor lies behind the position.
    QTest::addColumn<int>("selectedFrom");
    QTest::addColumn<int>("selectedTo");

    // With nothing selected the whole text, and the caret keeps its place.
    QTest::newRow("whole text, caret inside a word")
        << "Cxu vi sxatas gxin?\nJes." << 3 << 3 << convertToLetters << "Ĉu vi ŝatas ĝin?\nJes."
        << 2 << 2;
    // Position 22 is after "Je" on the second line. Three pairs before it shrink by one character
    // each, which leaves 19.
    QTest::newRow("whole text, caret on the next line")
        << "Cxu vi sxatas gxin?\nJes." << 22 << 22 << convertToLetters << "Ĉu vi ŝatas ĝin?\nJes."
        << 19 << 19;
    // The caret stands inside a pair that becomes one letter, so its place is gone. It is expected
    // just after the new letter.
    QTest::newRow("whole text, caret between c and x")
        << "cxu" << 1 << 1 << convertToLetters << "ĉu" << 1 << 1;
    QTest::newRow("only the selection")
        << "sx sx sx" << 3 << 5 << convertToLetters << "sx ŝ sx" << 3 << 4;
    QTest::newRow("selection made backwards")
        << "sx sx sx" << 5 << 3 << convertToLetters << "sx ŝ sx" << 3 << 4;
    // Here the text grows: Ĉ and ŝ become two characters each, so the end moves from 16 to 18,
    // while "Linux" stays as it is.
    QTest::newRow("to the x-system, caret at the end")
        << "ĈIUJ ŝatas Linux" << 16 << 16 << convertToX << "CXIUJ sxatas Linux" << 18 << 18;
    // The selection 5 to 11 takes in the space after "ŝatas". The Ĉ before it is left alone, and
    // the end moves on by one.
    QTest::newRow("to the x-system, the selection")
        << "ĈIUJ ŝatas Linux" << 5 << 11 << convertToX << "ĈIUJ sxatas Linux" << 5 << 12;
    QTest::newRow("nothing to convert: text and caret kept")
        << "saluton" << 3 << 3 << convertToLetters << "saluton" << 3 << 3;
    QTest::newRow("nothing to convert in the selection: kept selected")
        << "saluton" << 1 << 4 << convertToLetters << "saluton" << 1 << 4;
}

void TestMenu::conversion()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    QFETCH(int, selectedFrom);
    QFETCH(int, selectedTo);

    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    // setPlainText also clears the undo history, so an undo step found at the end can only come
    // from the conversion.
    memo.setPlainText(text);
    select(memo, anchor, position);
    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(form));
    actionNamed(*menu, action)->trigger();

    QCOMPARE(memo.toPlainText(), expected);
    QCOMPARE(memo.textCursor().selectionStart(), selectedFrom);
    QCOMPARE(memo.textCursor().selectionEnd(), selectedTo);
    // A conversion that changes nothing leaves nothing to undo.
    QCOMPARE(memo.document()->isUndoAvailable(), expected != text);
}

void TestMenu::conversionIsOneUndoStep()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, QStringLiteral("cxu sxi"));
    memo.selectAll();
    convertSelectionOrAll(*form->Memo1, Conversion::FromXSystem);
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĉu ŝi"));
    // Drops the selection first. Typing over selected text would replace it instead of adding to
    // it.
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, QStringLiteral("!"));

    // The first undo takes back the "!", the second both converted letters together, down to the
    // text as typed.
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĉu ŝi"));
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("cxu sxi"));
}

// A writer converts what they typed in the x-system, with nothing selected,
// and goes on typing where the caret was.
void TestMenu::writingGoesOnAtTheCaretAfterAConversion()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, QStringLiteral("cxu vi sxatas"));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(4); // after "cxu "
    memo.setTextCursor(cursor);

    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(*form));
    actionNamed(*menu, convertToLetters)->trigger();
    // A selection left behind would be overwritten by the next key typed.
    QVERIFY(!memo.textCursor().hasSelection());
    QTest::keyClicks(&memo, QStringLiteral("X"));

    // The caret was at 4 behind "cxu " and is at 3 behind "ĉu ", so the X lands before "vi" as the
    // writer expects.
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĉu Xvi ŝatas"));
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("ĉu vi ŝatas"));
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("cxu vi sxatas"));
}

void TestMenu::conversionKeepsTheView_data()
{
    QTest::addColumn<int>("firstLineShown");
    QTest::newRow("the caret's line in view") << 180;
    QTest::newRow("scrolled away from the caret") << 20;
}

// A long text, the caret in its middle: the conversion leaves the same
// lines in view, whether the caret is among them or the writer has
// scrolled elsewhere to read.
void TestMenu::conversionKeepsTheView()
{
    QFETCH(int, firstLineShown);
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QStringList lines;
    // Every line holds three pairs, so the 200 lines before the caret lose 600 characters. An
    // absolute position kept from before the conversion would therefore point to another line.
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("linio %1: cxu vi sxatas gxin?").arg(i);
    memo.setPlainText(lines.join(QLatin1Char('\n')));
    memo.setTextCursor(QTextCursor(memo.document()->findBlockByNumber(200)));
    // Comes after setTextCursor, which may scroll to bring the caret into view. The bar of a
    // QPlainTextEdit counts lines, not pixels.
    memo.verticalScrollBar()->setValue(firstLineShown);
    // setValue clamps to the bar's range, so this makes sure the text is long enough for the
    // position asked for.
    QCOMPARE(memo.verticalScrollBar()->value(), firstLineShown);

    convertSelectionOrAll(*form->Memo1, Conversion::FromXSystem);

    QCOMPARE(memo.verticalScrollBar()->value(), firstLineShown);
    QCOMPARE(memo.textCursor().blockNumber(), 200);
    QCOMPARE(memo.textCursor().positionInBlock(), 0);
    QVERIFY(
        memo.document()->findBlockByNumber(200).text().startsWith(QStringLiteral("linio 200: ĉu")));
}

void TestMenu::copyAllLeavesSelectionAlone()
{
    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    memo.setPlainText(QStringLiteral("unu\nĉu du"));
    // A backward selection from 5 to 2, so that the checks below also notice if its direction is
    // turned round.
    select(memo, 5, 2);
    // A known old text, so that the check cannot pass on something left from before.
    QGuiApplication::clipboard()->setText(QStringLiteral("malnova"));

    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(form));
    actionNamed(*menu, QStringLiteral("Kopii ĉion"))->trigger();

    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unu\nĉu du"));
    QCOMPARE(memo.textCursor().anchor(), 5);
    QCOMPARE(memo.textCursor().position(), 2);
}

// As the Menu key does: the menu opens at the caret, and F10 types nothing.
void TestMenu::shiftF10OpensTheMenuAtTheCaret()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    memo.setPlainText(QStringLiteral("saluton\nal vi"));
    memo.moveCursor(QTextCursor::End);
    // Measured before the key press, in screen coordinates, as the menu's own position is.
    const QPoint caret = memo.viewport()->mapToGlobal(memo.cursorRect().center());

    QStringList items;
    QPoint openedAt;
    // Queued before the key press, because the menu has to be inspected while it is open, and that
    // is before keyClick returns. What the lambda finds is kept in the locals above and judged
    // afterwards.
    QTimer::singleShot(0, form.get(), [&] {
        // Without an open menu the cast gives nullptr and the lists stay empty, so the checks
        // after the key press fail.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : actionsOf(*menu))
            items << plainText(*action);
        openedAt = menu->pos();
        menu->close();
    });
    QTest::keyClick(&memo, Qt::Key_F10, Qt::ShiftModifier);

    QVERIFY(items.contains(QStringLiteral("Enmeti literon")));
    QVERIFY(items.contains(convertToLetters));
    // manhattanLength adds the horizontal and vertical distance: 4 px across and 5 px down make 9,
    // which still passes.
    QVERIFY2((openedAt - caret).manhattanLength() < 10,
             qPrintable(QStringLiteral("menu at %1,%2, caret at %3,%4")
                            .arg(openedAt.x())
                            .arg(openedAt.y())
                            .arg(caret.x())
                            .arg(caret.y())));
    QCOMPARE(memo.toPlainText(), QStringLiteral("saluton\nal vi"));
    // F10 without Shift must neither type anything nor open the menu.
    QTest::keyClick(&memo, Qt::Key_F10);
    QCOMPARE(memo.toPlainText(), QStringLiteral("saluton\nal vi"));
    QVERIFY(!QApplication::activePopupWidget());
}

void TestMenu::aboutBox()
{
    TForm1 form;
    QString title, text, details;
    QStringList buttons;
    // The box is modal, so trigger() below does not return until it closes. This runs meanwhile,
    // copies out what it shows and accepts it to let the test go on.
    QTimer::singleShot(0, &form, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        details = box->detailedText();
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        box->accept();
    });
    const std::unique_ptr<QMenu> menu(TextAreaMenu::create(form));
    actionNamed(*menu, QStringLiteral("Pri Velnoro"))->trigger();

    QCOMPARE(title, QStringLiteral("Pri Velnoro"));
    QVERIFY2(text.contains(QStringLiteral("Velnoro " VELNORO_VERSION)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("MIT")));
    QVERIFY(text.contains(QStringLiteral("<td>F1</td><td>ŝ</td><td>Ŝ</td>")));
    QVERIFY(text.contains(QStringLiteral("<td>F6</td><td>ĉ</td><td>Ĉ</td>")));
    QVERIFY(text.contains(QStringLiteral("cx, gx, hx, jx, sx kaj ux")));
    QVERIFY(text.contains(QStringLiteral("menuon")));
    QVERIFY(text.contains(QStringLiteral("Shift+F10")));
    // The keys are asked of Qt, since the usual one for redo differs between platforms.
    const QString undoAndRedo =
        QStringLiteral("%1 malfaras, %2 refaras.")
            .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText),
                 QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText));
    QVERIFY2(text.contains(undoAndRedo), qPrintable(text));
    // Guards the check above: with empty key names on both sides, the texts could match without
    // naming a key.
    QVERIFY(undoAndRedo.contains(QStringLiteral("Ctrl+")));
    QVERIFY(text.contains(QStringLiteral("Retadresoj, retpoŝtadresoj kaj dosiernomoj restas")));
    // The licence itself, as the program ships it, and where the others are.
    QFile licence(QStringLiteral(VELNORO_TEST_LICENSE_FILE));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QCOMPARE(details, QString::fromUtf8(licence.readAll()));
    // The box's text is HTML, so the angle brackets are looked for in their escaped form.
    QVERIFY2(text.contains(QStringLiteral("/usr/share/doc/&lt;pako&gt;/copyright")),
             qPrintable(text));
    // The second button is one QMessageBox adds by itself when a detailed text is set.
    QCOMPARE(buttons, QStringList({"Bone", "Montri detalojn..."}));
}

// The key table's columns, laid out as the About box's label lays them out
// with its font: each cell's text ends well before the next column begins.
void TestMenu::aboutBoxKeepsRoomBetweenColumns()
{
    QTextDocument document;
    // Qt can give this label class a font of its own, and the widths measured below depend on it.
    document.setDefaultFont(QApplication::font("QMessageBoxLabel"));
    document.setHtml(AboutBox::text());
    QTextTable *table = nullptr;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        // The assignment in the condition is meant: the cast gives nullptr for a frame that is not
        // a table, and the loop stops at the first one that is.
        if ((table = qobject_cast<QTextTable *>(frame)))
            break;
    }
    QVERIFY(table);
    // One row for each of F1 to F6 and one more; the columns hold the key, the small letter and
    // the capital.
    QCOMPARE(table->rows(), 7);
    QCOMPARE(table->columns(), 3);
    const QFontMetrics metrics(document.defaultFont());
    const qreal room = metrics.averageCharWidth();
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (int row = 0; row < table->rows(); ++row) {
        // Stops one short of the last column, which has no neighbour to its right. Three columns
        // give two gaps a row.
        for (int column = 0; column + 1 < table->columns(); ++column) {
            const QTextBlock cell = table->cellAt(row, column).firstCursorPosition().block();
            const QTextBlock next = table->cellAt(row, column + 1).firstCursorPosition().block();
            // Uses the natural width of the text, not the width of its block, which can reach
            // beyond the text. With text from 4 to 18 and the next cell starting at 40, the gap is
            // 22.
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

// Forms, menus and the clipboard need a running application, so this main creates one before the
// tests start.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
