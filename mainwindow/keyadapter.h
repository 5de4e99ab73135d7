#pragma once

#include "keystate.h"

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

// Qt reports keys in its own numbering; the letter table speaks Windows
// virtual-key codes. These translate one into the other.

// The Windows virtual-key code of a Qt key, or 0 for a key that has none.
TKeyCode windowsKeyCode(int qtKey);

// The key code a key event stands for. On Windows that is the system's own
// virtual-key code, which Qt hands on as the event's native virtual key;
// elsewhere (or if Windows gave none) Qt's key number, translated.
TKeyCode keyCodeOfEvent(int qtKey, quint32 nativeVirtualKey, bool nativeIsWindows);

// The modifiers of a key event together with the mouse buttons held.
TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
