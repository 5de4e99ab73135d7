#pragma once

#include <QStringView>

// What the text conversions leave alone. A "word" here runs from white space
// to white space, punctuation included.

// A web address (with "://" or starting with "www."), an e-mail address or a
// file name with an extension ("foo.jsx", "sources.list"): converting any of
// its letters would break it.
bool isLeftAlone(QStringView word);

// What the dictionary's readings leave alone besides: a path ("/usr/bin",
// "~/skribaĵoj", "C:\Uzantoj"), a command-line option ("--help", "-s"), a
// camelCase name ("getSize"), a name of code with dots or underscores
// ("org.gnome.Nautilus.desktop", "auto_save_page") and a style sheet's property
// ("margin-top:0px;"). "kaj/aŭ" is text, two words with a slash.
bool isLeftAloneByDictionary(QStringView word);

// What the notations besides the x-system leave alone, and `any` in all of
// them: besides what isLeftAlone names, a path and a command-line option.
// A backslash that begins one of LaTeX's accents ("\^c", "\u{u}",
// "\u u") makes no path.
bool isLeftAloneByNotations(QStringView word);
