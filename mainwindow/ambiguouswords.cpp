#include "ambiguouswords.h"

#include <QPlainTextEdit>
#include <QTextDocument>

AmbiguousWords::AmbiguousWords(QPlainTextEdit &memo) : QObject(&memo), m_memo(memo)
{
    connect(memo.document(), &QTextDocument::contentsChange, this, &AmbiguousWords::dropEdited);
}

void AmbiguousWords::markAnew(int from, int to, const QList<std::pair<int, int>> &words)
{
    m_marks.removeIf([&](const Mark &mark) {
        return mark.cursor.selectionStart() >= from && mark.cursor.selectionEnd() <= to;
    });
    m_marks.reserve(m_marks.size() + words.size());
    for (const auto &[position, length] : words) {
        QTextCursor cursor(m_memo.document());
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        m_marks.append({cursor, cursor.selectedText()});
    }
    emit changed();
}

QTextCursor AmbiguousWords::markAt(int position) const
{
    for (const Mark &mark : m_marks) {
        if (mark.cursor.selectionStart() <= position && position <= mark.cursor.selectionEnd())
            return mark.cursor;
    }
    return {};
}

QList<QTextCursor> AmbiguousWords::marksBetween(int from, int to) const
{
    QList<QTextCursor> marks;
    for (const Mark &mark : m_marks) {
        if (mark.cursor.selectionEnd() >= from && mark.cursor.selectionStart() <= to)
            marks.append(mark.cursor);
    }
    return marks;
}

// Only marks next to the change can have changed; the others moved at most.
void AmbiguousWords::dropEdited(int position, int removed, int added)
{
    Q_UNUSED(removed);
    const qsizetype before = m_marks.size();
    m_marks.removeIf([&](const Mark &mark) {
        return mark.cursor.selectionEnd() >= position &&
            mark.cursor.selectionStart() <= position + added &&
            mark.cursor.selectedText() != mark.word;
    });
    if (m_marks.size() != before)
        emit changed();
}
