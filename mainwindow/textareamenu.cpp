/*
 * Builds the text area's context menu anew on each call, on top of Qt's standard one. The items
 * act on the objects in Parts: conversions and copying go straight to the text area, while letters
 * go through the handler passed in. Those objects are held by reference and must outlive the menu.
 */
#include "textareamenu.h"

#include "aboutbox.h"
#include "busycommand.h"
#include "dictionarytools.h"
#include "letters.h"
#include "textconversion.h"
#include "tmemo.h"
#include "xtyping.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

QMenu *TextAreaMenu::create(const Parts &parts, const QPoint &place)
{
    TMemo &memo = parts.memo;
    QWidget &window = parts.window;
    QMenu *menu = memo.createStandardContextMenu();
    // Added before the other items, since it depends on the word at `place`.
    parts.dictionary.addWordItems(*menu, place);
    menu->addSeparator();

    addLetterItems(*menu->addMenu(tr("&Insert letter")), parts);
    QAction *fromX = menu->addAction(tr("Convert the &x-system to letters"));
    QAction *toX = menu->addAction(tr("Convert letters to the x-&system"));
    // With the text area as context object, the connection ends when it is destroyed, so the
    // captured reference is not used afterwards.
    QObject::connect(fromX, &QAction::triggered, &memo,
                     [&memo] { convertSelectionOrAll(memo, Conversion::FromXSystem); });
    QObject::connect(toX, &QAction::triggered, &memo,
                     [&memo] { convertSelectionOrAll(memo, Conversion::ToXSystem); });
    for (QAction *conversion : {fromX, toX})
        conversion->setToolTip(TextConversion::whatItLeavesAlone());
    // addAction() does not take ownership: this action outlives the menu.
    menu->addAction(parts.typing.action());
    parts.dictionary.addCommands(*menu);
    // Qt menus hide their items' tooltips by default, and the conversions explain themselves
    // there.
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    // The selection and the caret stay.
    QObject::connect(menu->addAction(tr("Copy &all")), &QAction::triggered, &memo,
                     [&memo] { QGuiApplication::clipboard()->setText(memo.toPlainText()); });
    menu->addSeparator();
    QObject::connect(menu->addAction(tr("A&bout Velnoro")), &QAction::triggered, &window,
                     [&window] { AboutBox::show(&window); });
    // Comes last, so that the menu handed over already has all its items.
    makeCommandsBusy(*menu, window);
    return menu;
}

// The same letters as the keys, for keyboards whose F-keys need Fn. The key
// is only named beside each letter: no shortcut is registered, the keys go on
// working through the key handler alone.
void TextAreaMenu::addLetterItems(QMenu &letters, const Parts &parts)
{
    for (const bool capital : {false, true}) {
        for (const EsperantoLetter &letter : esperantoLetters) {
            const TShiftState shift = capital ? TShiftState{ssShift} : TShiftState{};
            // `functionKey` counts from 1, so 1 gives Key_F1 and 6 gives Key_F6.
            const Qt::Key fKey = Qt::Key(Qt::Key_F1 + letter.functionKey - 1);
            const QKeySequence keys(capital ? (Qt::SHIFT | fKey) : QKeyCombination(fKey));
            // Qt shows what follows the tab in the shortcut column.
            QAction *action =
                letters.addAction(QChar(capital ? letter.capital : letter.small) +
                                  QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
            // The handler is copied into the lambda, because `parts` may be gone by the time an
            // item is chosen.
            QObject::connect(action, &QAction::triggered, &parts.memo,
                             [letterKey = parts.letterKey, key = letter.keyCode(), shift] {
                                 letterKey(key, shift);
                             });
        }
    }
}
