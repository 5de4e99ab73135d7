#pragma once

#include <cstdint>
#include <initializer_list>

// Key codes in Windows virtual-key numbering (VK_F1 = 0x70 ...), the numbering the
// letter table is written in, whatever the window system underneath.
using TKeyCode = std::uint16_t;

// Named apart from <windows.h>'s VK_ macros, which would replace them.
constexpr TKeyCode vkF1 = 0x70;

// The modifier flags that travel with a key-down.
enum TShiftStateFlag : std::uint16_t {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssMeta = 1u << 6,
    ssAltGr = 1u << 7,
};

// A set of TShiftStateFlag values.
class TShiftState
{
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftStateFlag> flags)
    {
        for (TShiftStateFlag flag : flags)
            m_bits |= flag;
    }

    constexpr bool contains(TShiftStateFlag flag) const { return (m_bits & flag) != 0; }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr void include(TShiftStateFlag flag) { m_bits |= flag; }

    constexpr bool operator==(TShiftState other) const { return m_bits == other.m_bits; }
    constexpr bool operator!=(TShiftState other) const { return m_bits != other.m_bits; }

private:
    std::uint16_t m_bits = 0;
};
