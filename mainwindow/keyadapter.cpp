/*
 * Translates Qt's key numbers, modifiers and mouse buttons into the key codes and shift sets used
 * by the key handling. A key event's native code is preferred where it is a Windows one; otherwise
 * the Qt number goes through three runs of consecutive codes and then a table. The functions keep
 * no state.
 */
#include "keyadapter.h"

#include <array>
#include <utility>

namespace {

constexpr TKeyCode vkCodeOfDigit0 = 0x30;
constexpr TKeyCode vkCodeOfLetterA = 0x41;
constexpr TKeyCode vkCodeOfF1 = vkF1;
constexpr int functionKeyCount = 24;

// Keys whose Qt and Windows numbers are not in a run of their own.
constexpr std::array<std::pair<int, TKeyCode>, 33> namedKeys{{
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},     {Qt::Key_Backtab, 0x09},
    {Qt::Key_Clear, 0x0C},     {Qt::Key_Return, 0x0D},  {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
    {Qt::Key_AltGr, 0x12},     {Qt::Key_Pause, 0x13},   {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20},   {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},     {Qt::Key_Home, 0x24},
    {Qt::Key_Left, 0x25},      {Qt::Key_Up, 0x26},      {Qt::Key_Right, 0x27},
    {Qt::Key_Down, 0x28},      {Qt::Key_Select, 0x29},  {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},  {Qt::Key_Help, 0x2F},
    {Qt::Key_Meta, 0x5B},      {Qt::Key_Super_L, 0x5B}, {Qt::Key_Super_R, 0x5C},
    {Qt::Key_Menu, 0x5D},      {Qt::Key_NumLock, 0x90}, {Qt::Key_ScrollLock, 0x91},
}};

} // namespace

TKeyCode windowsKeyCode(int qtKey)
{
    // Both numberings run on without gaps here, so the distance from F1 carries over: Key_F3 gives
    // vkF1 + 2.
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + functionKeyCount)
        return static_cast<TKeyCode>(vkCodeOfF1 + (qtKey - Qt::Key_F1));
    // Key_7 gives 0x30 + 7 = 0x37. Qt reports keypad digits with these same numbers, so they get
    // the top row's codes.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<TKeyCode>(vkCodeOfDigit0 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<TKeyCode>(vkCodeOfLetterA + (qtKey - Qt::Key_A));
    // Several Qt keys share one code, such as Tab and Backtab with 0x09, so the table cannot be
    // read backwards.
    for (const auto &[qt, vk] : namedKeys) {
        if (qt == qtKey)
            return vk;
    }
    return 0;
}

TKeyCode keyCodeOfEvent(int qtKey, quint32 nativeVirtualKey, bool nativeIsWindows)
{
    // Elsewhere the native number follows another numbering and would name the wrong key. Zero, or
    // a number over 0xFFFF, falls through to the translation instead of being cut by the cast.
    if (nativeIsWindows && nativeVirtualKey > 0 && nativeVirtualKey <= 0xFFFF)
        return static_cast<TKeyCode>(nativeVirtualKey);
    return windowsKeyCode(qtKey);
}

TShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState state;
    if (modifiers & Qt::ShiftModifier)
        state.include(ssShift);
    if (modifiers & Qt::ControlModifier)
        state.include(ssCtrl);
    if (modifiers & Qt::AltModifier)
        state.include(ssAlt);
    if (modifiers & Qt::MetaModifier)
        state.include(ssMeta);
    if (modifiers & Qt::GroupSwitchModifier)
        state.include(ssAltGr);
    // Only these three buttons are carried over; the others Qt knows leave no trace in the result.
    if (buttons & Qt::LeftButton)
        state.include(ssLeft);
    if (buttons & Qt::RightButton)
        state.include(ssRight);
    if (buttons & Qt::MiddleButton)
        state.include(ssMiddle);
    return state;
}
