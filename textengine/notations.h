#pragma once

#include "brokenutf8.h"

#include <QString>
#include <QStringView>

#include <optional>

// The ways Esperanto is written without its letters, for ĉ and ŭ:
// - the x-system: cx, ux (xsystem.h);
// - the h-system: ch, u, which only the dictionary reads (hatsintext.h);
// - a caret after the letter: c^, u^;
// - a caret before it: ^c, ^u;
// - LaTeX: \^c and \u{u}, read also as \^{c}, \^ c, \^\j, \^{\j}, \u u;
// - HTML: &#265; and &#365;, read also as &#x109; and as the named
//   &ccirc; and &ubreve;.
enum class Notation { XSystem, HSystem, Caret, CaretBefore, Latex, Html };

// The name of each on velnoro-convert's command line: "x", "h", "caret",
// "caret-before", "latex", "html".
QString notationName(Notation notation);
std::optional<Notation> notationNamed(QStringView name);

// Each notation but the h-system reads back exactly what it writes:
// fromNotation(toNotation(text)) is the text, but for letters that tools
// write with combining marks, which come back as the one letter, and for
// text that already holds one of the notation's signs for a letter (a
// written "\^c" or "&#265;"; the carets are doubled where they would read
// as one, as the x-system's x's are). What the notations leave alone
// (wordguards.h) stays as it is both ways, and so do uses of their signs as
// in code:
// - a caret after a letter before a digit or a bracket: "c^2", "u^{n}";
// - a caret before the only letter of a word: "^C" at a prompt;
// - carets before two capitals, one no base letter: keys with Ctrl, "^N^P";
// - LaTeX's commands that only begin like an accent: "\usepackage";
// - an entity that is no Esperanto letter: "&amp;", "&#233;".
// Where a letter stands as the notation cannot write it (before a digit
// with a caret after it, alone with a caret before it), it stays the letter.
// `position`, if given, moves to the same place in the result; a place
// inside what became one letter goes after it.
QString toNotation(const QString &text, Notation notation, qsizetype *position = nullptr);

// From one notation, which must not be the h-system.
QString fromNotation(const QString &text, Notation notation, qsizetype *position = nullptr);

// What a whole text tells about reading it in every notation at once,
// learnt from all of it first (AnySurvey in utf8conversion.h).
struct AnyNotationReading
{
    BrokenUtf8 broken;
    // The text writes carets before the letters: "a^u" and "^cu" outnumber
    // "c^i" and "au^". A caret between two base letters ("tu^splato") then
    // goes with the letter after it.
    bool caretsBefore = false;
};

// From every notation that reads exactly, at once: the x-system, both
// carets, LaTeX and HTML, with broken UTF-8 mended as `reading` allows. The
// other notations' signs are read first, then the x-system's, so that an x
// after a sign's letter ("\^gX") stays an x. A base letter with carets after
// it reads as the caret after, but for a caret between two base letters:
// it makes no ŭ after a consonant ("C^u" is Ĉu, "tu^s" tuŝ), and else goes
// as `reading` says.
QString fromAnyNotation(const QString &text, qsizetype *position = nullptr,
                        const AnyNotationReading &reading = {});
