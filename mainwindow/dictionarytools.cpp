#include "dictionarytools.h"

#include "ambiguouswords.h"
#include "documenttext.h"
#include "eodictionary.h"
#include "hatsintext.h"
#include "markstepping.h"
#include "missingdictionary.h"
#include "spellcheck.h"
#include "spellingsuggestions.h"
#include "textconversion.h"
#include "textinsert.h"
#include "textwords.h"
#include "tmemo.h"
#include "wordunderlines.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <memory>
#include <utility>

namespace {

// The word of the text at a place: the run of letters around it, read from
// the chunk around the place alone, not its whole paragraph.
QTextCursor wordAt(const QTextCursor &place)
{
    QTextDocument &document = *place.document();
    const int position = place.position();
    // Plain names, not a structured binding: the lambda below captures them.
    const std::pair<int, int> chunk = widenedToWhiteSpace(document, position, position);
    const int from = chunk.first;
    const int to = chunk.second;
    QTextCursor word;
    forEachTextWord(textBetween(document, from, to), [&](qsizetype start, qsizetype length) {
        if (from + start <= position && position <= from + start + length) {
            word = QTextCursor(&document);
            word.setPosition(from + int(start));
            word.setPosition(from + int(start + length), QTextCursor::KeepAnchor);
        }
    });
    return word;
}

} // namespace

DictionaryTools::DictionaryTools(TMemo &memo, const EoDictionary *given)
    : QObject(&memo), m_memo(memo), m_given(given), m_spellCheck(new SpellCheck(this)),
      m_ambiguous(new AmbiguousWords(memo))
{
    new WordUnderlines(memo, *m_spellCheck, *m_ambiguous,
                       [this]() -> const WordKnowledge & { return dictionary(); });
    new MarkStepping(memo, *m_ambiguous);
}

const WordKnowledge &DictionaryTools::dictionary() const
{
    return eoDictionary();
}

const EoDictionary &DictionaryTools::eoDictionary() const
{
    return m_given ? *m_given : EoDictionary::shared();
}

// The first command that finds no dictionary says so; the items say it
// from then on.
bool DictionaryTools::dictionaryIsReady()
{
    const EoDictionary &dictionary = eoDictionary();
    if (dictionary.isAvailable())
        return true;
    if (!m_saidMissing) {
        m_saidMissing = true;
        MissingDictionary::tell(m_memo.window(), dictionary, hatsItem(), spellingItem());
    }
    return false;
}

void DictionaryTools::restoreHats()
{
    if (!dictionaryIsReady())
        return;
    const WordKnowledge &words = dictionary();
    const QTextCursor before = m_memo.textCursor();
    const int selectionStart = before.hasSelection() ? before.selectionStart() : 0;
    // Read off the window's thread; marked on it once the text has changed.
    auto ambiguous = std::make_shared<QList<AmbiguousWord>>();
    transformSelectionOrAll(
        m_memo,
        [&words, ambiguous](const QString &text, qsizetype *caret, WorkProgress &progress) {
            HatsRestored restored = ::restoreHats(text, words, caret, &progress);
            *ambiguous = std::move(restored.ambiguous);
            return std::move(restored.text);
        },
        [this, ambiguous, selectionStart](int start, const QString &text) {
            // Where nothing changed, the words with several readings are
            // marked all the same.
            if (start < 0)
                start = selectionStart;
            QList<AmbiguousWords::Word> marks;
            marks.reserve(ambiguous->size());
            for (const AmbiguousWord &word : std::as_const(*ambiguous))
                marks.append({start + int(word.position), int(word.length), word.choices});
            m_ambiguous->markAnew(start, text, marks);
        });
}

void DictionaryTools::switchSpellCheck(bool on)
{
    // Switching off does not touch the dictionary; switching on without one leaves the check off.
    m_spellCheck->setOn(on && dictionaryIsReady());
}

void DictionaryTools::addCommands(QMenu &menu)
{
    QAction *hats = menu.addAction(m_saidMissing ? MissingDictionary::hatsItem() : hatsItem());
    hats->setObjectName(u"restoreHats"_qs);
    connect(hats, &QAction::triggered, this, &DictionaryTools::restoreHats);

    QAction *check =
        menu.addAction(m_saidMissing ? MissingDictionary::spellingItem() : spellingItem());
    check->setObjectName(u"checkSpelling"_qs);
    check->setCheckable(true);
    check->setChecked(m_spellCheck->isOn());
    connect(check, &QAction::toggled, this, &DictionaryTools::switchSpellCheck);

    if (m_saidMissing) {
        const QString why =
            MissingDictionary::explanation(eoDictionary(), hatsItem(), spellingItem());
        for (QAction *item : {hats, check}) {
            item->setEnabled(false);
            item->setToolTip(why);
        }
    } else {
        hats->setToolTip(whatHatsLeaveAlone());
    }
}

QString DictionaryTools::hatsItem()
{
    return tr("Put hats back from the &dictionary");
}

QString DictionaryTools::spellingItem()
{
    return tr("Check sp&elling");
}

void DictionaryTools::addWordItems(QMenu &menu, const QPoint &place)
{
    // Null in an empty menu, where insertAction then appends. Everything goes in before this same
    // item and so keeps its order.
    QAction *first = menu.actions().value(0);
    const int position = m_memo.cursorForPosition(place).position();
    const AmbiguousWords::Marked marked = m_ambiguous->markAt(position);
    // A mark wins: a word with several readings gets those and no spelling suggestions.
    if (!marked.word.isNull()) {
        addReadings(menu, first, marked.word, marked.choices);
        return;
    }
    const QTextCursor word = wordAt(m_memo.cursorForPosition(place));
    // The order matters: with the check off, opening a menu does not read the dictionary.
    if (m_spellCheck->isOn() && !word.isNull() &&
        m_spellCheck->flags(word.selectedText(), dictionary()))
        addSuggestions(menu, first, word);
}

// Each reading but the one the text shows, the word as typed among them.
void DictionaryTools::addReadings(QMenu &menu, QAction *before, const QTextCursor &word,
                                  const QStringList &choices)
{
    const QString shown = word.selectedText();
    for (const QString &reading : choices) {
        if (reading == shown)
            continue;
        QAction *action = new QAction(reading, &menu);
        action->setObjectName(u"reading"_qs);
        // The cursor is kept by copy and moves along with edits, so it still selects the word when
        // the item is chosen.
        connect(action, &QAction::triggered, this,
                [this, word, reading] { replaceWord(word, reading); });
        menu.insertAction(before, action);
    }
    menu.insertSeparator(before);
}

void DictionaryTools::addSuggestions(QMenu &menu, QAction *before, const QTextCursor &word)
{
    const QString written = word.selectedText();
    const WordKnowledge &words = dictionary();
    for (const QString &suggestion :
         spellingSuggestions(written, words, words.spellerSuggestions(written))) {
        // The menu must be the parent, since insertAction does not take ownership; the items go
        // when the menu does.
        QAction *action = new QAction(suggestion, &menu);
        action->setObjectName(u"suggestion"_qs);
        connect(action, &QAction::triggered, this,
                [this, word, suggestion] { replaceWord(word, suggestion); });
        menu.insertAction(before, action);
    }
    QAction *ignore = new QAction(tr("&Ignore"), &menu);
    ignore->setObjectName(u"ignore"_qs);
    // Passes on the spelling, not the place. This item is offered even where there are no
    // suggestions.
    connect(ignore, &QAction::triggered, this, [this, written] { m_spellCheck->ignore(written); });
    menu.insertAction(before, ignore);
    menu.insertSeparator(before);
}

// Takes its own copy of the cursor, as the one held in the menu item's lambda is const.
void DictionaryTools::replaceWord(QTextCursor word, const QString &replacement)
{
    replaceAsOwnUndoStep(m_memo, word, replacement);
}

QString DictionaryTools::whatHatsLeaveAlone()
{
    return tr("Words the dictionary does not know, web and e-mail addresses, paths, file names, "
              "command-line options and camelCase names stay as they are, and so do the hats you "
              "typed. Words with several readings are marked: the menu at such a word offers "
              "them.");
}
