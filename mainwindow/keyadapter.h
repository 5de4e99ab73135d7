#pragma once

#include "keystate.h"

#include <Qt>

class QKeyEvent;

// Qt reports keys in its own numbering; the letter table speaks Windows
// virtual-key codes. These translate one into the other.

// The Windows virtual-key code of a Qt key, or 0 for a key that has none.
TKeyCode windowsKeyCode(int qtKey);

// The modifiers of a key event together with the mouse buttons held.
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
