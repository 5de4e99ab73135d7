#pragma once

#include <functional>

class QMenu;
class QWidget;

// Commands that can take seconds on a large text (a conversion, a paste, a
// zoom, an undo) show that the program is busy, and lose no key typed while
// they run: such keys wait in the window system's queue and reach the text
// after the command, in order.

// Runs the command with the wait cursor shown.
void runBusy(const std::function<void()> &command);

// Every command chosen from this menu (Qt's own edit actions included) runs
// with the wait cursor, and only after the menu has let go of the keyboard
// and the window has been drawn again where the menu was. While a popup menu
// is open, the window system sends every key to it: a command that ran
// before the menu's release had reached the window system would take the
// keys typed meanwhile to a menu that is already closed.
void makeCommandsBusy(QMenu &menu, QWidget &window);
