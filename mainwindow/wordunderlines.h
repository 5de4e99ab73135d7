#pragma once

#include <QObject>
#include <QTextEdit>
#include <QTimer>

#include <functional>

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
// the text itself and its undo steps never change.
class WordUnderlines : public QObject
{
    Q_OBJECT

public:
    using Dictionary = std::function<const WordKnowledge &()>;
    WordUnderlines(TMemo &memo, SpellCheck &spellCheck, AmbiguousWords &ambiguous,
                   Dictionary dictionary);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void update();
    QList<QTextEdit::ExtraSelection> spellingUnderlines(int from, int to) const;
    bool sameAsShown(const QList<QTextEdit::ExtraSelection> &underlines) const;

    TMemo &m_memo;
    // Kept from the start: while the text area is destroyed, its viewport
    // may still send events, and the text area is no longer one to ask.
    const QObject *m_viewport;
    SpellCheck &m_spellCheck;
    AmbiguousWords &m_ambiguous;
    const Dictionary m_dictionary;
    QTimer m_pending;
    bool m_drawn = false;
};
