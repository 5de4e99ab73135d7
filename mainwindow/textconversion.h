#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QPlainTextEdit;

// The conversions the text area offers, applied to what the writer works on.
enum class Conversion { FromXSystem, ToXSystem };

// The text converted; `caret`, if given, moves to the same place in the result.
QString converted(Conversion conversion, const QString &text, qsizetype *caret = nullptr);

// Converts the selection, as one undo step, and leaves the converted text
// selected; or, with nothing selected, the whole text, as one undo step, with
// the caret kept at its place in the text, nothing selected and the view
// where it was. A conversion that changes nothing adds no undo step.
void convertSelectionOrAll(QPlainTextEdit &memo, Conversion conversion);

// The same for any change of the text that keeps its lines: `transform`
// gives the new text and moves `caret` (null where there is none to move).
// Returns where in the document the changed text starts, or -1 where nothing
// changed.
using TextTransform = std::function<QString(const QString &text, qsizetype *caret)>;
int transformSelectionOrAll(QPlainTextEdit &memo, const TextTransform &transform);

class TextConversion
{
    Q_DECLARE_TR_FUNCTIONS(TextConversion)

public:
    // Said beside the conversions: what they leave as it is.
    static QString whatItLeavesAlone();
};
