#pragma once

#include "keystate.h"

#include <QCoreApplication>
#include <QPoint>

#include <functional>

class DictionaryTools;
class QMenu;
class QWidget;
class TMemo;
class XTyping;

// The text area's context menu: Qt's own edit actions, then the letters,
// the conversions to the letters and from them, typing in the x-system and the dictionary's
// commands, copying the whole text and the About box; at a marked or
// flagged word, its readings or suggestions first. Its commands run as long
// commands do (busycommand.h).
class TextAreaMenu
{
    Q_DECLARE_TR_FUNCTIONS(TextAreaMenu)

public:
    // What the menu acts on: the text area, its rooms, the window it is in
    // (the About box's parent), and the letter keys' handler, which its
    // letters go through as the keys do.
    struct Parts
    {
        TMemo &memo;
        DictionaryTools &dictionary;
        XTyping &typing;
        QWidget &window;
        std::function<void(TKeyCode, TShiftState)> letterKey;
    };

    // The caller owns it. `place`, in the text area's viewport, is where it
    // opens: a word there may have items of its own.
    static QMenu *create(const Parts &parts, const QPoint &place = {});

private:
    static void addLetterItems(QMenu &letters, const Parts &parts);
    static void addConversionItems(QMenu &menu, TMemo &memo);
};
