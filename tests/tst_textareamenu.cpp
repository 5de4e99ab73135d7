// The text area's context menu: its items in Esperanto, the letters without
// F-keys, copying everything.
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

class TestTextAreaMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuSpeaksEsperanto();
    void letterItemsInsertAsTheirKeys_data();
    void letterItemsInsertAsTheirKeys();
    void letterItemIsItsOwnUndoStep();
    void copyAllLeavesSelectionAlone();
    void contextMenuSpeaksEsperanto();
    void conversionItemsAreNamedForScreenReaders();
    void eachItemHasAKeyOfItsOwn();
};

void TestTextAreaMenu::initTestCase()
{
    // Qt Test runs this slot before the others and skips them if it fails, so no label is compared
    // untranslated.
    QVERIFY(installEsperantoTranslation(*QCoreApplication::instance()));
}

void TestTextAreaMenu::menuSpeaksEsperanto()
{
    TForm1 form;
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    QStringList texts;
    for (const QAction *action : actionsOf(*menu))
        texts << plainText(*action);
    QCOMPARE(texts,
             qtEditItems() +
                 QStringList({insertLetterItem(), convertToLetters(), convertFromLettersMenu(),
                              typeInXSystemItem(), restoreHatsItem(), checkSpellingItem(),
                              copyAllItem(), aboutItem()}));
    // Each of them is in Esperanto: the catalogue has a word for it.
    QCOMPARE(texts.first(), QStringLiteral("Malfari"));
    QCOMPARE(insertLetterItem(), QStringLiteral("Enmeti literon"));
    QCOMPARE(restoreHatsItem(), QStringLiteral("Ĉapeligi laŭ la vortaro"));
    QCOMPARE(checkSpellingItem(), QStringLiteral("Kontroli literumadon"));
    QCOMPARE(typeInXSystemItem(), QStringLiteral("Tajpi per x-sistemo"));
    QCOMPARE(convertToLetters(), QStringLiteral("Konverti al ĉapelitaj literoj"));
    QCOMPARE(convertFromLettersMenu(), QStringLiteral("Konverti ĉapelitajn literojn al"));

    // The conversions from the letters, one for each notation.
    const QMenu *notations = actionNamed(*menu, convertFromLettersMenu())->menu();
    QVERIFY(notations);
    QStringList notationItems;
    for (const QAction *action : actionsOf(*notations))
        notationItems << plainText(*action);
    QCOMPARE(notationItems,
             QStringList({"x-sistemo", "ĉapelo post la litero (c^)", "LaTeX", "HTML"}));
    QCOMPARE(notationItems,
             QStringList({convertToX(), convertToCaret(), convertToLatex(), convertToHtml()}));

    // Each conversion says what it leaves as it is, and the one to the
    // letters what it reads.
    QVERIFY(menu->toolTipsVisible());
    QVERIFY(notations->toolTipsVisible());
    for (const QString &conversion : notationItems + QStringList{convertToLetters()})
        QVERIFY(actionNamed(*menu, conversion)->toolTip().contains(QStringLiteral("Linux")));
    QVERIFY(actionNamed(*menu, convertToLetters())->toolTip().contains(u"LaTeX"));

    const QMenu *letters = actionNamed(*menu, insertLetterItem())->menu();
    QVERIFY(letters);
    QStringList items;
    for (const QAction *action : actionsOf(*letters)) {
        items << action->text();
        // Only a hint: the keys work through the key handler, not as shortcuts.
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(
        items,
        QStringList({"ŝ\tF1", "ĝ\tF2", "ŭ\tF3", "ĵ\tF4", "ĥ\tF5", "ĉ\tF6", "Ŝ\tShift+F1",
                     "Ĝ\tShift+F2", "Ŭ\tShift+F3", "Ĵ\tShift+F4", "Ĥ\tShift+F5", "Ĉ\tShift+F6"}));
}

void TestTextAreaMenu::letterItemsInsertAsTheirKeys_data()
{
    QTest::addColumn<int>("item");
    for (int item = 0; item < 12; ++item)
        QTest::addRow("item %d", item) << item;
}

// Each item does what its key does, to the same text and selection.
void TestTextAreaMenu::letterItemsInsertAsTheirKeys()
{
    QFETCH(int, item);
    const auto byMenu = shownForm();
    QVERIFY(byMenu);
    byMenu->Memo1->setPlainText(QStringLiteral("saluton"));
    // Selects "alut", so a replacement gives "s", the letter and "on": four characters, with the
    // caret at 2.
    select(*byMenu->Memo1, 1, 5);
    const std::unique_ptr<QMenu> menu(byMenu->createMemo1Menu());
    actionsOf(*actionNamed(*menu, insertLetterItem())->menu()).at(item)->trigger();

    TForm1 byKey;
    byKey.Memo1->setPlainText(QStringLiteral("saluton"));
    select(*byKey.Memo1, 1, 5);
    // Turns the menu index into a key: item 8 gives 8 % 6 = 2, so F3, and 8 >= 6 adds Shift, which
    // matches "Ŭ\tShift+F3" in the submenu.
    TKeyCode key = TKeyCode(vkF1 + item % 6);
    byKey.Memo1KeyDown(byKey.Memo1, key, item >= 6 ? TShiftState{ssShift} : TShiftState{});

    QCOMPARE(byMenu->Memo1->toPlainText().size(), 4);
    QCOMPARE(byMenu->Memo1->toPlainText(), byKey.Memo1->toPlainText());
    QCOMPARE(byMenu->Memo1->textCursor().position(), 2);
    QVERIFY(!byMenu->Memo1->textCursor().hasSelection());
}

void TestTextAreaMenu::letterItemIsItsOwnUndoStep()
{
    const auto form = shownForm();
    QVERIFY(form);
    QPlainTextEdit &memo = *form->Memo1;
    QTest::keyClicks(&memo, QStringLiteral("ab"));
    const std::unique_ptr<QMenu> menu(form->createMemo1Menu());
    // Index 1 is ĝ. It goes in between two typed runs, so it could wrongly merge with either of
    // them in the undo history.
    actionsOf(*actionNamed(*menu, insertLetterItem())->menu()).at(1)->trigger();
    QTest::keyClicks(&memo, QStringLiteral("in"));
    QCOMPARE(memo.toPlainText(), QStringLiteral("abĝin"));

    // The first undo may take only "in". If the letter had merged with the typing after it, "ab"
    // would be left already.
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("abĝ"));
    memo.undo();
    QCOMPARE(memo.toPlainText(), QStringLiteral("ab"));
}

void TestTextAreaMenu::copyAllLeavesSelectionAlone()
{
    TForm1 form;
    QPlainTextEdit &memo = *form.Memo1;
    memo.setPlainText(QStringLiteral("unu\nĉu du"));
    // Made backwards and across the line break, so code that reorders anchor and position, or
    // copies only the selection, is noticed.
    select(memo, 5, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("malnova"));

    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    actionNamed(*menu, copyAllItem())->trigger();

    // The line break must arrive as \n, not as the U+2029 that QTextCursor::selectedText() puts
    // between paragraphs.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unu\nĉu du"));
    QCOMPARE(memo.textCursor().anchor(), 5);
    QCOMPARE(memo.textCursor().position(), 2);
}

void TestTextAreaMenu::contextMenuSpeaksEsperanto()
{
    TForm1 form;
    // Asks the text area itself for Qt's standard menu, so none of the form's own items are
    // expected.
    const std::unique_ptr<QMenu> menu(form.Memo1->createStandardContextMenu());
    QStringList texts;
    QStringList shortcuts;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QStringList parts = action->text().split(QLatin1Char('\t'));
        texts << QString(parts.first()).remove(QLatin1Char('&'));
        // value(1) gives an empty string for an item without a tab, which keeps both lists the
        // same length; indexing with [1] would be out of range.
        shortcuts << parts.value(1);
    }
    QCOMPARE(texts, qtEditItems());
    // Shortcuts keep their key names.
    QCOMPARE(shortcuts.first(),
             QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
}

// A screen reader says each conversion's item by its Esperanto name.
void TestTextAreaMenu::conversionItemsAreNamedForScreenReaders()
{
    TForm1 form;
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    const auto namesOf = [](QMenu &menu) {
        QStringList names;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&menu);
        for (int i = 0; accessible && i < accessible->childCount(); ++i)
            names << accessible->child(i)->text(QAccessible::Name);
        return names;
    };
    QVERIFY(namesOf(*menu).contains(u"Konverti al ĉapelitaj literoj"_qs));
    QVERIFY(namesOf(*menu).contains(u"Konverti ĉapelitajn literojn al"_qs));
    QMenu *notations = actionNamed(*menu, convertFromLettersMenu())->menu();
    QCOMPARE(namesOf(*notations),
             QStringList({"x-sistemo", "ĉapelo post la litero (c^)", "LaTeX", "HTML"}));
}

// The underlined letters (Alt+letter, or the letter in an open menu) each
// choose one item: two items of one letter would only be stepped between.
void TestTextAreaMenu::eachItemHasAKeyOfItsOwn()
{
    TForm1 form;
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    const auto keysOf = [](const QMenu &menu) {
        QStringList keys;
        for (const QAction *action : actionsOf(menu)) {
            const QString text = action->text().split(u'\t').first();
            const qsizetype amp = text.indexOf(u'&');
            if (amp >= 0 && amp + 1 < text.size())
                keys << text[amp + 1].toLower();
        }
        return keys;
    };
    const QMenu *notations = actionNamed(*menu, convertFromLettersMenu())->menu();
    for (const QMenu *each : {static_cast<const QMenu *>(menu.get()), notations}) {
        const QStringList keys = keysOf(*each);
        QVERIFY2(QSet<QString>(keys.begin(), keys.end()).size() == keys.size(),
                 qPrintable(keys.join(u' ')));
        QVERIFY(keys.size() >= 4);
    }
}

QTEST_MAIN(TestTextAreaMenu)
#include "tst_textareamenu.moc"
