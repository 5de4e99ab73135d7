#include "textconversion.h"

#include "textinsert.h"
#include "xsystem.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// Lines come as U+2029 and go back in as line breaks; the conversion leaves them be.
int transformSelection(QPlainTextEdit &memo, const TextTransform &transform)
{
    QTextCursor cursor = memo.textCursor();
    const int start = cursor.selectionStart();
    const QString original = cursor.selectedText();
    const QString result = transform(original, nullptr);
    if (result == original)
        return -1;
    memo.setTextCursor(cursor);
    insertAsOwnUndoStep(memo, result);
    cursor.setPosition(start);
    cursor.setPosition(start + int(result.size()), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    return start;
}

// The writer selected nothing and goes on writing where the caret is.
int transformAllKeepingTheCaret(QPlainTextEdit &memo, const TextTransform &transform)
{
    QTextCursor cursor = memo.textCursor();
    qsizetype caret = cursor.position();
    cursor.select(QTextCursor::Document);
    const QString original = cursor.selectedText();
    const QString result = transform(original, &caret);
    if (result == original)
        return -1;
    const int firstLineShown = memo.verticalScrollBar()->value();
    replaceAsOwnUndoStep(memo, cursor, result);
    cursor.setPosition(int(caret));
    memo.setTextCursor(cursor);
    memo.verticalScrollBar()->setValue(firstLineShown);
    return 0;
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
    transformSelectionOrAll(memo, [conversion](const QString &text, qsizetype *caret) {
        return converted(conversion, text, caret);
    });
}

int transformSelectionOrAll(QPlainTextEdit &memo, const TextTransform &transform)
{
    if (memo.textCursor().hasSelection())
        return transformSelection(memo, transform);
    return transformAllKeepingTheCaret(memo, transform);
}

QString TextConversion::whatItLeavesAlone()
{
    return tr("Web addresses, e-mail addresses and file names stay as they are, and so does ux "
              "after a consonant, as in Linux.");
}
