#pragma once

#include <QCoreApplication>
#include <QKeySequence>
#include <QObject>

class QAction;
class TMemo;

// Typing in the x-system: while it is on, the word being typed reads at
// every key as converting the keys typed for it would read them: "cx" gives
// "ĉ" at once, "Cx" and "CX" "Ĉ", a further x gives the pair back ("cxx"
// is "cx"), ux stays ux after a consonant ("Linux"), and a word that is a web
// or e-mail address or a file name, the text around it in the same word
// included, shows its keys as they were typed, even where it became one
// only after its first x (the "@" comes later). Each change the reading
// makes is an undo step of its own: one undo gives the pair back as typed.
//
// Only typed text is read: pasted text, text from commands and undo end the
// word being typed, and the text before it is never changed but for the
// letter that an x typed after it makes. Backspace and
// Delete mend the word: what is left of it reads on as the x-system of what
// it shows ("mango", Backspace, "xi" gives "manĝi"), also where Backspace
// took away the space after it. A key typed inside the word goes on from
// there. An x typed right after c g h j s u makes the letter wherever the
// caret came back to ("ac eti", Home, Right, Right, x gives "aĉ eti"), but
// not where that word is an address, a path, a file name or an option.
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
    // The item's text and its shortcut, Ctrl+Shift+X.
    static QString itemText();
    static QKeySequence shortcut();
    static constexpr int caretWidthWhileOn = 3;
    // A word typed longer than this (a key held down) goes on as a new one:
    // the whole word is read again at each key.
    static constexpr int longestTypedWord = 1000;

private:
    // A word typed: where it starts in the text, the keys typed for it, and
    // how long it is in the text.
    struct TypedWord
    {
        int at = -1;
        QString keys;
        int length = 0;
        // It starts with a letter written before the caret came back to it.
        bool reachedBack = false;
        int end() const { return at + length; }
        bool exists() const { return at >= 0; }
    };
    struct Surroundings
    {
        QString before;  // the word's text before the typed part
        QString after;   // and after it
        QString context; // a stand-in for the character before
    };

    void switched(bool on);
    void noteChange(int position, int removed, int added);
    void readTyped();
    int type(int position, QChar typed);
    TypedWord wordStartingAt(int position, QChar typed) const;
    bool isLeftAloneHere(QStringView word) const;
    void mend(int position, int removed);
    int showReading();
    QString readingOfKeys() const;
    QString keysShowing(const QString &shown) const;
    Surroundings surroundings() const;
    QString textBetween(int from, int to) const;
    void forget();

    TMemo &m_memo;
    QAction *m_action;
    // What was typed during the last key: where it starts and how long it is.
    int m_typedAt = -1;
    int m_typedLength = 0;
    // The word being typed, and the one that a space or a line ended, which
    // Backspace brings back.
    TypedWord m_word;
    TypedWord m_previous;
    bool m_replacing = false;
};
