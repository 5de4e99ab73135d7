#include "textconversion.h"

#include "textinsert.h"
#include "xsystem.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// Lines come as U+2029 and go back in as line breaks; the conversion leaves them be.
void convertSelection(QPlainTextEdit &memo, Conversion conversion)
{
    QTextCursor cursor = memo.textCursor();
    const int start = cursor.selectionStart();
    const QString original = cursor.selectedText();
    const QString result = converted(conversion, original);
    if (result == original)
        return;
    memo.setTextCursor(cursor);
    insertAsOwnUndoStep(memo, result);
    cursor.setPosition(start);
    cursor.setPosition(start + int(result.size()), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

// The writer selected nothing and goes on writing where the caret is.
void convertAllKeepingTheCaret(QPlainTextEdit &memo, Conversion conversion)
{
    QTextCursor cursor = memo.textCursor();
    qsizetype caret = cursor.position();
    cursor.select(QTextCursor::Document);
    const QString original = cursor.selectedText();
    const QString result = converted(conversion, original, &caret);
    if (result == original)
        return;
    const int firstLineShown = memo.verticalScrollBar()->value();
    replaceAsOwnUndoStep(memo, cursor, result);
    cursor.setPosition(int(caret));
    memo.setTextCursor(cursor);
    memo.verticalScrollBar()->setValue(firstLineShown);
}

} // namespace

QString converted(Conversion conversion, const QString &text, qsizetype *caret)
{
    switch (conversion) {
    case Conversion::FromXSystem:
        return fromXSystem(text, caret);
    case Conversion::ToXSystem:
        return toXSystem(text, caret);
    }
    return text;
}

void convertSelectionOrAll(QPlainTextEdit &memo, Conversion conversion)
{
    if (memo.textCursor().hasSelection())
        convertSelection(memo, conversion);
    else
        convertAllKeepingTheCaret(memo, conversion);
}

QString TextConversion::whatItLeavesAlone()
{
    return tr("Web addresses, e-mail addresses and file names stay as they are, and so does ux "
              "after a consonant, as in Linux.");
}
