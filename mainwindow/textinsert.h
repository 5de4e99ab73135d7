#pragma once

class QPlainTextEdit;
class QString;

// Replaces the editor's selection with text, or inserts it at the caret, as
// one undo step of its own that merges neither with the typing before it nor
// with the typing after it. The caret ends just after the text and is
// scrolled into view.
void insertAsOwnUndoStep(QPlainTextEdit &editor, const QString &text);
