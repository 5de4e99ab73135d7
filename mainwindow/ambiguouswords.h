#pragma once

#include <QList>
#include <QObject>
#include <QTextCursor>

#include <utility>

class QPlainTextEdit;

// The words of the text area that have more than one reading with hats
// ("sin" and "ŝin"), marked for the writer to look at. A mark goes as soon
// as its word is edited, and with it when the text is replaced.
class AmbiguousWords : public QObject
{
    Q_OBJECT

public:
    explicit AmbiguousWords(QPlainTextEdit &memo);

    // The marks of [from, to) become these: each the word that runs
    // `second` characters from `first`.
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
    void dropEdited(int position, int removed, int added);

    struct Mark
    {
        QTextCursor cursor;
        QString word;
    };
    QPlainTextEdit &m_memo;
    QList<Mark> m_marks;
};
