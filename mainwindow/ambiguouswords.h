#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTextCursor>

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

    // A word to mark: where it starts in the text, how long it is, and
    // the readings the writer may choose from.
    struct Word
    {
        int start;
        int length;
        QStringList choices;
    };

    // The marks of [from, from + text.size()) become these, in order;
    // `text` is what the document holds there (read again from a long
    // document, it took as long as the marking).
    void markAnew(int from, QStringView text, const QList<Word> &words);

    // The marked word at a place in the text, selected, with its choices; a
    // null cursor where there is none.
    struct Marked
    {
        QTextCursor word;
        QStringList choices;
    };
    Marked markAt(int position) const;

    // The marked words that touch [from, to], selected.
    QList<QTextCursor> marksBetween(int from, int to) const;

    // For going through the marks from a place in the text, selected: the
    // first that starts after it (at it, with `atToo`), else the first of
    // all; or the last that starts before it, else the last of all. A null
    // cursor where there is no mark.
    QTextCursor nextMark(int position, bool atToo) const;
    QTextCursor previousMark(int position) const;

    qsizetype count() const { return m_marks.size(); }

signals:
    void changed();

private:
    struct Mark
    {
        int start;
        int length;
        size_t word; // the hash of the word as marked
        QStringList choices;
        int end() const { return start + length; }
    };

    void moveAlong(int position, int removed, int added);
    bool stillMarks(const Mark &mark) const;
    QTextCursor selecting(const Mark &mark) const;
    QList<Mark>::const_iterator firstEndingAtOrAfter(int position) const;

    QPlainTextEdit &m_memo;
    QList<Mark> m_marks;
};
