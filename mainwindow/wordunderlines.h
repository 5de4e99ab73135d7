#pragma once

#include <QHash>
#include <QObject>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <utility>

class AmbiguousWords;
class SpellCheck;
class TMemo;
class WordKnowledge;

// Draws the words' underlines in the text area: the spell-check's red wave
// and the dotted mark of a word with several readings. Only the part of the
// text that the window shows is checked, again whenever it scrolls or
// changes, and of a long paragraph only its lines in view: a paste, a key
// or a scroll in a text of many megabytes costs no more with the check on.
// The underlines are the text area's extra selections, drawn over the text:
// the text itself and its undo steps never change. The word being typed is
// checked once the caret leaves its end.
class WordUnderlines : public QObject
{
    Q_OBJECT

public:
    using Dictionary = std::function<const WordKnowledge &()>;
    WordUnderlines(TMemo &memo, SpellCheck &spellCheck, AmbiguousWords &ambiguous,
                   Dictionary dictionary);

    struct ShownText;

private:
    // An underline as places in the text.
    struct Underline
    {
        int start;
        int length;
        enum Kind { Mark, Flagged } kind;
        bool operator==(const Underline &other) const
        {
            return start == other.start && length == other.length && kind == other.kind;
        }
    };
    // What the view showed at an update: where, and after which edit.
    struct ViewState
    {
        int from = -1;
        int to = -1;
        quint64 edits = 0;
        bool operator==(const ViewState &other) const
        {
            return from == other.from && to == other.to && edits == other.edits;
        }
    };

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateSoon();
    void updateAnewSoon();
    void update();
    QList<Underline> drawn() const;
    QList<QTextEdit::ExtraSelection> selectionsFor(const QList<Underline> &underlines,
                                                   const QList<Underline> &before) const;
    void appendFlagged(int from, int to, QList<Underline> &underlines);
    QList<std::pair<int, int>> flaggedWords(const ShownText &shown, qsizetype typedEnd = -1) const;

    TMemo &m_memo;
    // Kept from the start: while the text area is destroyed, its viewport
    // may still send events, and the text area is no longer one to ask.
    const QObject *m_viewport;
    SpellCheck &m_spellCheck;
    AmbiguousWords &m_ambiguous;
    const Dictionary m_dictionary;
    bool m_pending = false;
    QTimer m_settled;
    quint64 m_edits = 0;
    ViewState m_lastView;
    bool m_stale = false;
    // Where the text typed last ends, while the caret is there.
    int m_typedEnd = -1;
    // The underlines set, whose places the text moves as it changes.
    QList<QTextEdit::ExtraSelection> m_selections;
    // The flagged words of lines read before, by the line's text; asked
    // anew when the spell-check changes (an ignored word).
    QHash<QString, QList<std::pair<int, int>>> m_flaggedInLine;
    bool m_drawn = false;
};
