#pragma once

#include "backgroundcommand.h"
#include "storedlayout.h"
#include "tform1.h"
#include "wordunderlines.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// The window, shown and active, with the keyboard focus in the text area;
// null if the platform never activated it.
inline std::unique_ptr<TForm1> shownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    form->Memo1->setFocus();
    return form;
}

// Waits until the text area's command (a conversion, the hats) has ended,
// and its text changed; false if it never does.
inline bool commandEnded(const TMemo &memo)
{
    return QTest::qWaitFor([&] { return !BackgroundCommand::isRunning(memo); });
}

// The frame's client area, where the stored layout measures from.
inline QRect clientArea(const QGroupBox &groupBox)
{
    return groupBox.contentsRect().marginsRemoved(groupBox.layout()->contentsMargins());
}

// A child of the frame, placed in the frame's client area.
inline QRect inClientArea(const QWidget &widget)
{
    const auto &groupBox = static_cast<const QGroupBox &>(*widget.parentWidget());
    return widget.geometry().translated(-clientArea(groupBox).topLeft());
}

// The cursor that Qt shows over every window now; none is Qt::ArrowCursor
// as far as these tests care, so that "no override" reads as not busy.
inline Qt::CursorShape shownOverride()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// The window at a size, shown; false if the platform never showed it so.
inline bool resizeShownForm(TForm1 &form, const QSize &size)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.resize(size);
    return QTest::qWaitFor([&] { return form.size() == size; });
}

// The window's size as the form stores it; read once the application
// exists, as the form is built to read it.
inline QSize storedSize()
{
    return StoredLayout::read().windowSize;
}

// The part of the notice that is drawn, in the client area; empty if none.
inline QRect shownPartOfNotice(const TForm1 &form)
{
    const QLabel &label = *form.Label1;
    if (label.isHidden())
        return {};
    const QRect shown = label.mask().isEmpty() ? label.rect() : label.mask().boundingRect();
    return shown.translated(inClientArea(label).topLeft());
}

inline void select(QPlainTextEdit &memo, int anchor, int position)
{
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

inline void setTextAndSelection(QPlainTextEdit &memo, const QString &text, int anchor, int position)
{
    memo.setPlainText(text);
    select(memo, anchor, position);
}

// A menu item's text as the writer reads it: no mnemonic, no key hint.
inline QString plainText(const QAction &action)
{
    return action.text().split(QLatin1Char('\t')).first().remove(QLatin1Char('&'));
}

inline QList<QAction *> actionsOf(const QMenu &menu)
{
    QList<QAction *> actions;
    for (QAction *action : menu.actions()) {
        if (!action->isSeparator())
            actions << action;
    }
    return actions;
}

// The item of that text, in the menu or in one of its submenus.
inline QAction *actionNamed(const QMenu &menu, const QString &text)
{
    for (QAction *action : actionsOf(menu)) {
        if (plainText(*action) == text)
            return action;
    }
    for (QAction *action : actionsOf(menu)) {
        if (action->menu()) {
            if (QAction *found = actionNamed(*action->menu(), text))
                return found;
        }
    }
    return nullptr;
}

// A text as the Esperanto catalogue gives it (the translator installed),
// without its mnemonic: tests take the window's wording from there, not
// from a copy of their own.
inline QString fromCatalogue(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source).remove(QLatin1Char('&'));
}

// The menu's items that tests look for.
inline QString insertLetterItem()
{
    return fromCatalogue("TextAreaMenu", "&Insert letter");
}
inline QString convertToLetters()
{
    return fromCatalogue("TextAreaMenu", "Co&nvert to letters with hats");
}
// The submenu of the conversions from the letters, and its items.
inline QString convertFromLettersMenu()
{
    return fromCatalogue("TextAreaMenu", "Convert letters with hats &to");
}
inline QString convertToX()
{
    return fromCatalogue("TextAreaMenu", "&x-system");
}
inline QString convertToCaret()
{
    return fromCatalogue("TextAreaMenu", "caret &after the letter (c^)");
}
inline QString convertToLatex()
{
    return fromCatalogue("TextAreaMenu", "La&TeX");
}
inline QString convertToHtml()
{
    return fromCatalogue("TextAreaMenu", "&HTML");
}
inline QString typeInXSystemItem()
{
    return fromCatalogue("XTyping", "&Type in the x-system");
}
inline QString restoreHatsItem()
{
    return fromCatalogue("DictionaryTools", "Put hats back from the &dictionary");
}
inline QString checkSpellingItem()
{
    return fromCatalogue("DictionaryTools", "Check sp&elling");
}
inline QString copyAllItem()
{
    return fromCatalogue("TextAreaMenu", "Copy &all");
}
inline QString aboutItem()
{
    return fromCatalogue("TextAreaMenu", "A&bout Velnoro");
}

// "Ĉapeligi laŭ la vortaro" from the menu, to its end.
inline void restoreHatsByMenu(TForm1 &form)
{
    const std::unique_ptr<QMenu> menu(form.createMemo1Menu());
    actionNamed(*menu, restoreHatsItem())->trigger();
    QVERIFY(commandEnded(*form.Memo1));
}

// Qt's own edit items, in the order Qt's text areas show them.
inline QStringList qtEditItems()
{
    QStringList items;
    for (const char *source : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        items << fromCatalogue("QWidgetTextControl", source);
    return items;
}

// Notes the key presses that reach an object, to see where a key went;
// the modifier keys' own presses are left out.
class KeyPressRecorder : public QObject
{
public:
    using QObject::QObject;
    QList<int> keys;
    QList<Qt::KeyboardModifiers> modifiers;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const bool modifierKey = keyEvent->key() == Qt::Key_Shift ||
            keyEvent->key() == Qt::Key_Control || keyEvent->key() == Qt::Key_Alt;
        if (!modifierKey) {
            keys << keyEvent->key();
            modifiers << keyEvent->modifiers();
        }
        return false;
    }
};

// The underlines drawn over a text area, as its WordUnderlines keeps them,
// in the text's order.
inline QList<WordUnderlines::Drawn> drawnUnderlines(const QPlainTextEdit &memo)
{
    const auto *underlines = memo.findChild<WordUnderlines *>();
    return underlines ? underlines->drawnWords() : QList<WordUnderlines::Drawn>();
}
