#pragma once

#include "workprogress.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class TMemo;

// The conversions the text area offers, applied to what the writer works on:
// to the letters from every notation that reads exactly, and broken UTF-8
// (notations.h, fromAnyNotation), or from the letters to one notation.
enum class Conversion { ToLetters, ToXSystem, ToCaret, ToLatex, ToHtml };

// The text converted; `caret`, if given, moves to the same place in the result.
QString converted(Conversion conversion, const QString &text, qsizetype *caret = nullptr);

// Converts the selection, as one undo step, and leaves the converted text
// selected; or, with nothing selected, the whole text, as one undo step, with
// the caret kept at its place in the text, nothing selected and the view
// where it was. A conversion that changes nothing adds no undo step. The
// work runs as a background command (backgroundcommand.h): false where
// another is running.
bool convertSelectionOrAll(TMemo &memo, Conversion conversion);

// The same for any change of the text that keeps its lines: `transform`
// gives the new text and moves `caret` (null where there is none to move),
// off the window's thread; `after`, on the window's thread, gets where in
// the document the changed text starts, or -1 where nothing changed, and
// the new text. Neither runs where the command is stopped.
using TextTransform =
    std::function<QString(const QString &text, qsizetype *caret, WorkProgress &progress)>;
using AfterTransform = std::function<void(int start, const QString &text)>;
bool transformSelectionOrAll(TMemo &memo, TextTransform transform, AfterTransform after = {});

class TextConversion
{
    Q_DECLARE_TR_FUNCTIONS(TextConversion)

public:
    // Said beside the conversion to the letters: what it reads, and what it
    // leaves as it is.
    static QString whatItReads();
    // Said beside the conversions to a notation: what they leave as it is.
    static QString whatItLeavesAlone();
};
