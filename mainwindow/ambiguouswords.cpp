#include "ambiguouswords.h"

#include "documenttext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace {

bool isWordLetter(QChar c)
{
    // Combining marks count too: a c followed by a separate circumflex is one letter of the word.
    return c.isLetter() || c.isMark();
}

} // namespace

AmbiguousWords::AmbiguousWords(QPlainTextEdit &memo) : QObject(&memo), m_memo(memo)
{
    connect(memo.document(), &QTextDocument::contentsChange, this, &AmbiguousWords::moveAlong);
}

void AmbiguousWords::markAnew(int from, QStringView text, const QList<Word> &words)
{
    const int to = from + int(text.size());
    QList<Mark> marks;
    marks.reserve(m_marks.size() + words.size());
    auto old = m_marks.cbegin();
    for (; old != m_marks.cend() && old->start < from; ++old)
        marks.append(*old);
    for (const Word &word : words) {
        const size_t hash = qHash(text.sliced(word.start - from, word.length));
        marks.append({word.start, word.length, hash, word.choices});
    }
    while (old != m_marks.cend() && old->end() <= to)
        ++old;
    for (; old != m_marks.cend(); ++old)
        marks.append(*old);
    m_marks = std::move(marks);
    emit changed();
}

QList<AmbiguousWords::Mark>::const_iterator AmbiguousWords::firstEndingAtOrAfter(int position) const
{
    return std::lower_bound(m_marks.cbegin(), m_marks.cend(), position,
                            [](const Mark &mark, int at) { return mark.end() < at; });
}

QTextCursor AmbiguousWords::selecting(const Mark &mark) const
{
    QTextCursor cursor(m_memo.document());
    cursor.setPosition(mark.start);
    cursor.setPosition(mark.end(), QTextCursor::KeepAnchor);
    return cursor;
}

AmbiguousWords::Marked AmbiguousWords::markAt(int position) const
{
    const auto mark = firstEndingAtOrAfter(position);
    // Both edges belong to the mark: one over 10 to 14 is found from position 10 up to and
    // including 14.
    if (mark == m_marks.cend() || mark->start > position)
        return {};
    return {selecting(*mark), mark->choices};
}

QList<QTextCursor> AmbiguousWords::marksBetween(int from, int to) const
{
    QList<QTextCursor> cursors;
    for (auto mark = firstEndingAtOrAfter(from); mark != m_marks.cend() && mark->start <= to;
         ++mark)
        cursors.append(selecting(*mark));
    return cursors;
}

QTextCursor AmbiguousWords::nextMark(int position, bool atToo) const
{
    if (m_marks.isEmpty())
        return {};
    const auto after =
        std::find_if(firstEndingAtOrAfter(position), m_marks.cend(), [&](const Mark &mark) {
            return atToo ? mark.start >= position : mark.start > position;
        });
    return selecting(after == m_marks.cend() ? m_marks.front() : *after);
}

QTextCursor AmbiguousWords::previousMark(int position) const
{
    if (m_marks.isEmpty())
        return {};
    const auto before = std::lower_bound(m_marks.cbegin(), m_marks.cend(), position,
                                         [](const Mark &mark, int at) { return mark.start < at; });
    return selecting(before == m_marks.cbegin() ? m_marks.back() : *(before - 1));
}

// Still the word it marked, and still a whole word: no letter typed on at
// either end.
bool AmbiguousWords::stillMarks(const Mark &mark) const
{
    const QTextDocument &document = *m_memo.document();
    if (mark.start < 0 || mark.end() >= document.characterCount())
        return false;
    if (mark.start > 0 && isWordLetter(document.characterAt(mark.start - 1)))
        return false;
    if (isWordLetter(document.characterAt(mark.end())))
        return false;
    return qHash(QStringView(textBetween(document, mark.start, mark.end()))) == mark.word;
}

// The marks after an edit move by what it added and removed; those that
// touch it are read again, and go if their word changed.
void AmbiguousWords::moveAlong(int position, int removed, int added)
{
    if (m_marks.isEmpty())
        return;
    // The signal comes after the edit, so the marks still hold old positions while the document
    // has the new text. This is the old end of the edit: with position 5, 2 removed and 6 added it
    // is 7, and a mark at 10 moves to 14.
    const int editEnd = position + removed;
    auto mark = m_marks.begin() + (firstEndingAtOrAfter(position) - m_marks.cbegin());
    auto touched = mark;
    while (touched != m_marks.end() && touched->start <= editEnd)
        ++touched;
    for (auto after = touched; after != m_marks.end(); ++after)
        after->start += added - removed;
    bool dropped = false;
    for (auto it = mark; it != touched; ++it) {
        if (it->start >= editEnd)
            it->start += added - removed;
        else if (it->end() > position)
            it->length = -1; // the edit was inside it
    }
    // The length is tested first, so stillMarks() is not asked about a mark the edit cut into. The
    // kept marks stay in their order.
    const auto kept = std::remove_if(mark, touched, [&](const Mark &m) {
        const bool gone = m.length < 0 || !stillMarks(m);
        dropped = dropped || gone;
        return gone;
    });
    m_marks.erase(kept, touched);
    if (dropped)
        emit changed();
}
