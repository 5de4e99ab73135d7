#pragma once

#include <QString>

#include <string>

// The x-system writes ĉ ĝ ĥ ĵ ŝ ŭ as cx gx hx jx sx ux, where a keyboard has
// no keys for them. These convert a text between the two. Neither touches
// anything but the six letters, their x forms and the look-alikes below, and
// both leave alone every word that is a web address (with "://" or starting
// with "www."), an e-mail address, or a file name with an extension
// ("foo.jsx", "sources.list").
//
// How the x-system spells things, read left to right; the x's after one of
// c g h j s u count as a run, x and X alike:
// - one x makes the letter: cx is ĉ, and Cx and CX are Ĉ;
// - an x that is meant as an x is doubled: cxx is "cx", so "Linuxx" is
//   "Linux", and after a letter too: cxxx is "ĉx";
// - ux stays ux after a consonant letter, as in "Linux", "flux", "deluxe":
//   there a single or doubled x is an x, and the letter ŭ takes three, so
//   that "dŭ" is written duxxx. After a vowel, after anything that is not a
//   letter, and at the start of a word, ux is ŭ ("aux", "euxro", "boŭlo").

// Both take, if asked, a place in the text (a caret) and move it to the same
// place in the result: it moves only by what the conversion changed before
// it, and a place inside what became one letter (between c and x) goes to
// just after that letter.

// From the x-system to the letters. Also mends what other tools write for
// the letters: a base letter with a combining circumflex (U+0302) or, for u,
// a combining breve (U+0306); and ǔ Ǔ, u or U with a caron, precomposed or
// combining (U+030C).
QString fromXSystem(const QString &text, qsizetype *position = nullptr);

// From the letters to the x-system, after the same mending: the result is
// ASCII wherever the text's letters are. A capital becomes "Cx", or "CX"
// when a capital letter stands next to it ("ĈIUJ" gives "CXIUJ").
// fromXSystem gives back exactly the text this started from, but for a
// letter written with a combining mark, which comes back as the one
// precomposed letter it stands for.
QString toXSystem(const QString &text, qsizetype *position = nullptr);

// One word from the x-system, read as fromXSystem reads a word that it does
// not leave alone, appended to `out`, for readers that guard words by rules
// of their own; `offset`, if given, a place in the word, moves as
// `position` does above, to a place in what was appended.
void appendFromXSystem(QStringView word, std::u16string &out, qsizetype *offset = nullptr);
