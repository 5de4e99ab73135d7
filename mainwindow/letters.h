#pragma once

#include "keystate.h"

#include <string_view>

// The Esperanto letter that a key-down stands for: F1..F6 give
// ŝ ĝ ŭ ĵ ĥ ĉ, with Shift held the capitals; every other key gives an empty
// string. Only Shift chooses the case: Ctrl, Alt and the rest are ignored.
// The result is UTF-8, one precomposed character.
std::string_view letterForKey(TKeyCode key, TShiftState shift);
