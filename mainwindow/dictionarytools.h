#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

class AmbiguousWords;
class EoDictionary;
class QAction;
class QTextCursor;
class QMenu;
class QPoint;
class SpellCheck;
class TMemo;
class WordKnowledge;

// What the dictionary does in the text area: "Ĉapeligi laŭ la vortaro" puts
// hats back and marks the words with several readings; the spell-check
// underlines unknown words. At a marked or flagged word the context menu
// offers its readings or suggestions. The dictionary is read the first time
// one of these is used; where it cannot be, the first command used says so
// (missingdictionary.h) and neither acts, and from then on their items say
// so too.
class DictionaryTools : public QObject
{
    Q_OBJECT

public:
    // Without a dictionary given, the program's own, read on first use.
    explicit DictionaryTools(TMemo &memo, const EoDictionary *given = nullptr);

    // Puts back the hats in the selection, or with nothing selected in the
    // whole text, as one undo step, the caret kept; no step where nothing
    // changes.
    void restoreHats();

    // The commands: putting hats back, and the spell-check's switch.
    void addCommands(QMenu &menu);

    // At the top of the menu, for the word at `place` (in the text area's
    // viewport): its readings if it is marked, the spell-check's
    // suggestions and "Ignori" if it is flagged.
    void addWordItems(QMenu &menu, const QPoint &place);

    const SpellCheck &spellCheck() const { return *m_spellCheck; }
    const AmbiguousWords &ambiguousWords() const { return *m_ambiguous; }

    // The dictionary, read on first use.
    const WordKnowledge &dictionary() const;

    // Said beside "Ĉapeligi laŭ la vortaro": what it leaves alone.
    static QString whatHatsLeaveAlone();
    // The two commands' items.
    static QString hatsItem();
    static QString spellingItem();

private:
    const EoDictionary &eoDictionary() const;
    bool dictionaryIsReady();
    void switchSpellCheck(bool on);
    void addReadings(QMenu &menu, QAction *before, const QTextCursor &word,
                     const QStringList &choices);
    void addSuggestions(QMenu &menu, QAction *before, const QTextCursor &word);
    void replaceWord(QTextCursor word, const QString &replacement);

    TMemo &m_memo;
    const EoDictionary *const m_given;
    bool m_saidMissing = false;
    SpellCheck *m_spellCheck;
    AmbiguousWords *m_ambiguous;
};
