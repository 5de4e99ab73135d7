#include "letters.h"

#include <array>

namespace {

struct LetterKey
{
    TKeyCode key;
    std::string_view small;
    std::string_view capital;
};

// F1..F6 in this order, not the alphabetical one; the caption of the frame
// around the text lists them the same way and must stay in step with it.
constexpr std::array<LetterKey, 6> letterTable{{
    {0x70, u8"\u015D", u8"\u015C"}, // F1: ŝ Ŝ
    {0x71, u8"\u011D", u8"\u011C"}, // F2: ĝ Ĝ
    {0x72, u8"\u016D", u8"\u016C"}, // F3: ŭ Ŭ
    {0x73, u8"\u0135", u8"\u0134"}, // F4: ĵ Ĵ
    {0x74, u8"\u0125", u8"\u0124"}, // F5: ĥ Ĥ
    {0x75, u8"\u0109", u8"\u0108"}, // F6: ĉ Ĉ
}};

} // namespace

std::string_view letterForKey(TKeyCode key, TShiftState shift)
{
    for (const LetterKey &entry : letterTable) {
        if (entry.key == key)
            return shift.contains(ssShift) ? entry.capital : entry.small;
    }
    return {};
}
