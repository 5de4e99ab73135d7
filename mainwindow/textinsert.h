#pragma once

class QPlainTextEdit;
class QString;
class QTextCursor;

// Replaces what `cursor` selects with text, or inserts it at the cursor, as
// one undo step of its own that merges neither with the typing before it nor
// with the typing after it. The cursor ends just after the text.
void replaceAsOwnUndoStep(QPlainTextEdit &editor, QTextCursor &cursor, const QString &text);

// The same at the editor's caret, replacing its selection; the caret ends
// just after the text and is scrolled into view.
void insertAsOwnUndoStep(QPlainTextEdit &editor, const QString &text);
