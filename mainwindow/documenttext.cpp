/*
 * Reads parts of a QTextDocument by character position, through a cursor's selection or one
 * character at a time.
 */
#include "documenttext.h"

#include <QTextCursor>
#include <QTextDocument>

QString textBetween(const QTextDocument &document, int from, int to)
{
    // A cursor only reads here; QTextCursor takes no const document.
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

std::pair<int, int> widenedToWhiteSpace(const QTextDocument &document, int from, int to)
{
    const auto isSpace = [&](int position) { return document.characterAt(position).isSpace(); };
    // characterCount() also counts the separator closing the last paragraph: "abc" gives 4, so
    // `end` is 3, the last place a caret can stand.
    const int end = document.characterCount() - 1;
    int start = from;
    while (start > 0 && from - start < widestWordReach && !isSpace(start - 1))
        --start;
    int stop = to;
    while (stop < end && stop - to < widestWordReach && !isSpace(stop))
        ++stop;
    return {start, stop};
}
