#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QTextCursor>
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
// The underlines are drawn over the text, after it, only where the view is
// drawn: the text itself and its undo steps never change (the text area's
// extra selections would draw the same, at the cost of a second drawing of
// each underlined word's line at every key); in a paragraph longer than a
// few lines they are the extra selections, which Qt draws with the text.
// The word being typed is checked once the caret leaves its end.
class WordUnderlines : public QObject
{
    Q_OBJECT

public:
    using Dictionary = std::function<const WordKnowledge &()>;
    WordUnderlines(TMemo &memo, SpellCheck &spellCheck, AmbiguousWords &ambiguous,
                   Dictionary dictionary);

    struct ShownText;

    // The underlines drawn, each as the word (a selection that the text
    // moves as it changes) and its kind of line, in the text's order.
    struct Drawn
    {
        QTextCursor word;
        bool isMark; // dotted, a word with several readings; else the wave
    };
    const QList<Drawn> &drawnWords() const { return m_drawnWords; }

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
    // The text's last change: where, how much, and whether typed.
    struct Edit
    {
        int position = -1;
        int removed = 0;
        int added = 0;
        bool typed = false;
    };
    bool onlyTypedOnInWord(const ViewState &view) const;
    void updateSoon();
    void updateAnewSoon();
    void update();
    QList<Underline> drawn() const;
    QList<Drawn> drawnFor(const QList<Underline> &underlines, const QList<Underline> &before) const;
    void paint(QPainter &painter, const QRect &exposed) const;
    static void paintWord(QPainter &painter, const Drawn &word, const QList<QRectF> &lines,
                          const QPixmap &spellingWave, const QPen &dots, qreal underline,
                          qreal scale);
    QList<QRectF> lineRects(const QTextCursor &word, const QRectF &within) const;
    QList<QRectF> lineRects(const QTextCursor &word, const QTextBlock &block,
                            const QRectF &blockRect, const QRectF &within) const;
    void redrawWhereChanged(const QList<Drawn> &before);
    void setLongParagraphsSelections();
    QList<int> longParagraphsBetween(int from, int to) const;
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
    Edit m_lastEdit;
    // Where the word being typed ended at the last update.
    int m_typedEndAtUpdate = -1;
    bool m_stale = false;
    // Where the text typed last ends, while the caret is there.
    int m_typedEnd = -1;
    // The underlines drawn, whose places the text moves as it changes.
    QList<Drawn> m_drawnWords;
    // The paragraphs in view at the last update whose underlines are Qt's.
    QList<int> m_longBlocks;
    // The flagged words of lines read before, by the line's text; asked
    // anew when the spell-check changes (an ignored word).
    QHash<QString, QList<std::pair<int, int>>> m_flaggedInLine;
    bool m_drawn = false;
    // The wave, drawn once for a size of the text and of its pixels.
    mutable QPixmap m_wave;
    mutable std::pair<qreal, qreal> m_waveFor{-1, -1};
};
