#pragma once

#include <QList>
#include <QObject>
#include <QTextCursor>

#include <utility>

class QPlainTextEdit;

// The words of the text area that have more than one reading with hats
// ("sin" and "ŝin"), marked for the writer to look at. A mark goes as soon
// as its word is edited, and with it when the text is replaced.
//
// A long text may hold a hundred thousand marks: they are kept as places in
// the text, in order, moved along by each edit, and only those next to an
// edit are read again. (As text cursors, which the document moves itself,
// they made every edit, and the marking itself, cost seconds.)
class AmbiguousWords : public QObject
{
    Q_OBJECT

public:
    explicit AmbiguousWords(QPlainTextEdit &memo);

    // The marks of [from, to) become these: each the word that runs
    // `second` characters from `first`, in order.
    void markAnew(int from, int to, const QList<std::pair<int, int>> &words);

    // The marked word at a place in the text, selected; a null cursor where
    // there is none.
    QTextCursor markAt(int position) const;

    // The marked words that touch [from, to], selected.
    QList<QTextCursor> marksBetween(int from, int to) const;

    qsizetype count() const { return m_marks.size(); }

signals:
    void changed();

private:
    struct Mark
    {
        int start;
        int length;
        size_t word; // the hash of the word as marked
        int end() const { return start + length; }
    };

    void moveAlong(int position, int removed, int added);
    bool stillMarks(const Mark &mark) const;
    QTextCursor selecting(const Mark &mark) const;
    QList<Mark>::const_iterator firstEndingAtOrAfter(int position) const;

    QPlainTextEdit &m_memo;
    QList<Mark> m_marks;
};
