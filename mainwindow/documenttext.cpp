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
