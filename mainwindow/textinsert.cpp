#include "textinsert.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

// QTextDocument folds adjacent insertions into one undo step, but never across
// a point where the document was marked unmodified. The program saves nothing,
// so the modified flag is free to serve as that boundary on both sides.
void insertAsOwnUndoStep(QPlainTextEdit &editor, const QString &text)
{
    QTextDocument &document = *editor.document();
    document.setModified(false);

    QTextCursor cursor = editor.textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();

    document.setModified(false);
    editor.setTextCursor(cursor);
    editor.ensureCursorVisible();
}
