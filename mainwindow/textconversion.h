#pragma once

#include <QCoreApplication>
#include <QString>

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

class TextConversion
{
    Q_DECLARE_TR_FUNCTIONS(TextConversion)

public:
    // Said beside the conversions: what they leave as it is.
    static QString whatItLeavesAlone();
};
