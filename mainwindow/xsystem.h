#pragma once

#include <QString>

// The x-system writes ĉ ĝ ĥ ĵ ŝ ŭ as cx gx hx jx sx ux, where a keyboard has
// no keys for them. These convert a text between the two; neither touches
// anything but the six letters, their x forms and the look-alikes below.

// cx gx hx jx sx ux (x or X) become ĉ ĝ ĥ ĵ ŝ ŭ; the case of the base letter
// decides the case of the result. A doubled x keeps the pair literal: "cxx"
// gives "cx", so "Linuxx" gives "Linux". Also cleans up what other tools
// write for these letters: a base letter with a combining circumflex
// (U+0302) or, for u, a combining breve (U+0306), and ǔ Ǔ (with a caron).
QString fromXSystem(const QString &text);

// ĉ ĝ ĥ ĵ ŝ ŭ become cx gx hx jx sx ux; a capital becomes "Cx", or "CX" when
// a capital letter stands next to it ("ĈIUJ" gives "CXIUJ"). A base letter
// already followed by an x gets that x doubled, so that fromXSystem gives
// back exactly the text this started from.
QString toXSystem(const QString &text);
