#pragma once

#include <QCoreApplication>
#include <QObject>

class QAction;
class TMemo;

// Typing in the x-system: while it is on, an x typed right after a c g h j s
// or u that was typed too makes the letter at once ("cx" gives "ĉ", "Cx" and
// "CX" "Ĉ"), by the conversion's own rules, so that the text is what
// converting the typed x-system would give: a further x gives the pair back
// ("cxx" is "cx"), and after a consonant ux stays ux ("Linux"). Each letter
// made so is an undo step of its own, and one undo gives the pair back as it
// was typed. Pasted text and text from commands are never touched, and only
// the letter before the caret is looked at (and for u the one before it).
//
// The mode is off at every start. While it is on, the caret is wider, for
// the writer to see at the point of typing, and the text area's accessible
// description says so, for a screen reader; the window's texts stay as they
// are.
class XTyping : public QObject
{
    Q_OBJECT

public:
    explicit XTyping(TMemo &memo);

    // The menu's checkable item, with its shortcut, Ctrl+Shift+X: the window
    // holds it, so the shortcut works with the menu closed.
    QAction *action() const { return m_action; }

    bool isOn() const;
    static constexpr int caretWidthWhileOn = 3;

private:
    void switched(bool on);
    void noteChange(int position, int removed, int added);
    void readTyped();
    void read(int position);
    void replaceRun(int typedX);
    void forgetRun();

    TMemo &m_memo;
    QAction *m_action;
    // What was typed during the last key: where it starts and how long it is.
    int m_typedAt = -1;
    int m_typedLength = 0;
    // The last letter typed that an x may follow, where it stands.
    int m_letterAt = -1;
    // The run being typed: its letter's place, the letter before it (for
    // u), the letter, the x's typed after it and where its shown text ends.
    int m_runAt = -1;
    QString m_runBefore;
    QString m_runTyped;
    int m_runEnd = -1;
    bool m_replacing = false;
};
