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
    parts.dictionary.addWordItems(*menu, place);
    menu->addSeparator();

    addLetterItems(*menu->addMenu(tr("&Insert letter")), parts);
    addConversionItems(*menu, memo);
    menu->addAction(parts.typing.action());
    parts.dictionary.addCommands(*menu);
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    // The selection and the caret stay.
    QObject::connect(menu->addAction(tr("Copy &all")), &QAction::triggered, &memo,
                     [&memo] { QGuiApplication::clipboard()->setText(memo.toPlainText()); });
    menu->addSeparator();
    QObject::connect(menu->addAction(tr("A&bout Velnoro")), &QAction::triggered, &window,
                     [&window] { AboutBox::show(&window); });
    makeCommandsBusy(*menu, window);
    return menu;
}

// To the letters from whatever notation the text is in, and from the
// letters to the notation that the writer chooses.
void TextAreaMenu::addConversionItems(QMenu &menu, TMemo &memo)
{
    QAction *toLetters = menu.addAction(tr("Co&nvert to letters with hats"));
    toLetters->setToolTip(TextConversion::whatItReads());
    QObject::connect(toLetters, &QAction::triggered, &memo,
                     [&memo] { convertSelectionOrAll(memo, Conversion::ToLetters); });
    QMenu &notations = *menu.addMenu(tr("Convert letters with hats &to"));
    notations.setToolTipsVisible(true);
    const std::pair<QString, Conversion> items[] = {
        {tr("&x-system"), Conversion::ToXSystem},
        {tr("caret &after the letter (c^)"), Conversion::ToCaret},
        {tr("La&TeX"), Conversion::ToLatex},
        {tr("&HTML"), Conversion::ToHtml},
    };
    for (const auto &[text, conversion] : items) {
        QAction *item = notations.addAction(text);
        item->setToolTip(TextConversion::whatItLeavesAlone());
        QObject::connect(item, &QAction::triggered, &memo, [&memo, conversion = conversion] {
            convertSelectionOrAll(memo, conversion);
        });
    }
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
