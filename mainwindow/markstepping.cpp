#include "markstepping.h"

#include "ambiguouswords.h"
#include "tmemo.h"

#include <QKeyEvent>

MarkStepping::MarkStepping(TMemo &memo, const AmbiguousWords &marks)
    : QObject(&memo), m_memo(memo), m_marks(marks)
{
    memo.installEventFilter(this);
}

bool MarkStepping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_memo || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F7 || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    step(modifiers == Qt::NoModifier);
    // Not consumed: the key goes on as every key does (the text area has no
    // use for it).
    return false;
}

// From the selected mark on, or from the caret where nothing is selected:
// a mark at the caret is the next one.
void MarkStepping::step(bool forward)
{
    const QTextCursor caret = m_memo.textCursor();
    const int from = caret.selectionStart();
    const QTextCursor mark =
        forward ? m_marks.nextMark(from, !caret.hasSelection()) : m_marks.previousMark(from);
    if (mark.isNull())
        return;
    m_memo.setTextCursor(mark);
    m_memo.ensureCursorVisible();
    m_memo.openContextMenuAtCaret(Qt::NoModifier);
}
