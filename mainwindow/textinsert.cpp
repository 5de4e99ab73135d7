#include "textinsert.h"

#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Undoes and redoes nothing. QTextDocument folds typing that follows an edit
// block into the block's last insertion; ending the block with an item of
// another kind leaves nothing to fold into. The letter never merges with the
// typing before it: a block's first step is not folded into a plain one.
class UndoBoundary : public QAbstractUndoItem
{
public:
    void undo() override { }
    void redo() override { }
};

} // namespace

void replaceAsOwnUndoStep(QPlainTextEdit &editor, QTextCursor &cursor, const QString &text)
{
    cursor.beginEditBlock();
    cursor.insertText(text);
    editor.document()->appendUndoItem(new UndoBoundary);
    cursor.endEditBlock();
}

void insertAsOwnUndoStep(QPlainTextEdit &editor, const QString &text)
{
    QTextCursor cursor = editor.textCursor();
    replaceAsOwnUndoStep(editor, cursor, text);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}
