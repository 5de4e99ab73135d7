#include "xtyping.h"

#include "documenttext.h"
#include "textinsert.h"
#include "tmemo.h"
#include "wordguards.h"
#include "xsystem.h"

#include <QAction>
#include <QTextDocument>

#include <algorithm>

namespace {

// What the conversion needs to know of the character before the typed
// word: whether it is a consonant letter, a vowel or no letter (ux after a
// consonant stays). A letter stands in for it that converts to nothing and
// joins no key typed after it.
QString contextFor(QChar before)
{
    if (!before.isLetter())
        return {};
    const QChar base =
        before.decompositionTag() == QChar::Canonical ? before.decomposition().front() : before;
    return QStringView(u"aeiouAEIOU").contains(base) ? u"a"_qs : u"n"_qs;
}

bool isXKey(QChar typed)
{
    return typed == u'x' || typed == u'X';
}

bool isBaseLetter(QChar c)
{
    return QStringView(u"cghjsuCGHJSU").contains(c);
}

qsizetype commonPrefix(QStringView a, QStringView b)
{
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype length = 0;
    while (length < most && a[length] == b[length])
        ++length;
    return length;
}

qsizetype commonSuffix(QStringView a, QStringView b, qsizetype most)
{
    qsizetype length = 0;
    while (length < most && a[a.size() - 1 - length] == b[b.size() - 1 - length])
        ++length;
    return length;
}

} // namespace

XTyping::XTyping(TMemo &memo) : QObject(&memo), m_memo(memo), m_action(new QAction(this))
{
    m_action->setText(itemText());
    m_action->setObjectName(u"typeInXSystem"_qs);
    m_action->setCheckable(true);
    m_action->setShortcut(shortcut());
    m_action->setShortcutContext(Qt::WindowShortcut);
    connect(m_action, &QAction::toggled, this, &XTyping::switched);
    connect(memo.document(), &QTextDocument::contentsChange, this, &XTyping::noteChange);
    connect(&memo, &TMemo::textTyped, this, &XTyping::readTyped);
}

bool XTyping::isOn() const
{
    return m_action->isChecked();
}

QString XTyping::itemText()
{
    return tr("&Type in the x-system");
}

// Ctrl+X is cut; Qt's text areas use no Ctrl+Shift+X.
QKeySequence XTyping::shortcut()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X);
}

void XTyping::switched(bool on)
{
    m_memo.setCursorWidth(on ? caretWidthWhileOn : 1);
    m_memo.setAccessibleDescription(on ? tr("Typing in the x-system: cx becomes ĉ.") : QString());
    forget();
}

// Typing is noted, to be read once the key is done; Backspace and Delete
// mend the word; anything else (a paste, an undo, a command) ends it.
void XTyping::noteChange(int position, int removed, int added)
{
    if (m_replacing)
        return;
    if (m_memo.isTyping()) {
        if (removed > 0) // typed over a selection
            forget();
        m_typedAt = position;
        m_typedLength = added;
        return;
    }
    if (m_memo.isMending() && added == 0) {
        mend(position, removed);
        return;
    }
    forget();
}

void XTyping::readTyped()
{
    const int at = m_typedAt;
    const int length = m_typedLength;
    m_typedAt = -1;
    if (!isOn() || at < 0)
        return;
    // An input method may commit several letters at once; each reading
    // moves those after it.
    int moved = 0;
    for (int i = 0; i < length; ++i) {
        const int position = at + i + moved;
        moved += type(position, m_memo.document()->characterAt(position));
    }
}

// A letter typed at `position`: the word goes on, or a new one starts.
// Returns by how much the reading changed the text's length.
int XTyping::type(int position, QChar typed)
{
    if (m_previous.exists() && position < m_previous.end())
        m_previous = {};
    if (typed.isSpace()) {
        m_previous = m_word.exists() && position == m_word.end() ? m_word : TypedWord{};
        m_word = {};
        return 0;
    }
    const bool inWord = m_word.exists() && position > m_word.at && position <= m_word.end();
    if (!inWord || m_word.keys.size() >= longestTypedWord) {
        m_word = wordStartingAt(position, typed);
    } else if (position < m_word.end()) {
        // Typed inside the word: the word goes on from here, and what stood
        // after the letter is text of its own.
        m_word.length = position - m_word.at;
        m_word.keys = keysShowing(textBetween(m_word.at, position));
    }
    m_word.keys.append(typed);
    ++m_word.length;
    return showReading();
}

// A word starts with the key typed, or, where an x follows one of c g h j s u
// that the caret came back to, with that letter: the writer who mends a
// missed hat puts the caret after it and types the x.
XTyping::TypedWord XTyping::wordStartingAt(int position, QChar typed) const
{
    const QChar before = position > 0 ? m_memo.document()->characterAt(position - 1) : QChar();
    if (!isXKey(typed) || !isBaseLetter(before))
        return {position, {}, 0};
    return {position - 1, QString(before), 1, true};
}

// Text taken away by Backspace or Delete: what is left of the word reads
// on as the x-system of what it shows. Taking away the space after the
// word before brings that word back.
void XTyping::mend(int position, int removed)
{
    if (!m_word.exists() && m_previous.exists() && position == m_previous.end()) {
        m_word = m_previous;
        m_previous = {};
        return;
    }
    if (m_previous.exists() && position < m_previous.end())
        m_previous = {};
    if (!m_word.exists() || position >= m_word.end())
        return;
    const int removedEnd = position + removed;
    const int keptBefore = std::max(0, position - m_word.at);
    const int keptAfter = std::min(m_word.length, std::max(0, m_word.end() - removedEnd));
    if (position < m_word.at)
        m_word.at = std::max(position, m_word.at - removed);
    m_word.length = keptBefore + keptAfter;
    if (m_word.length == 0) {
        m_word = {};
        return;
    }
    m_word.keys = keysShowing(textBetween(m_word.at, m_word.end()));
}

// The word as its keys read, in place of what it shows: only the part that
// differs is replaced, as an undo step of its own, and the caret ends after
// the word. Returns by how much the word's length changed.
int XTyping::showReading()
{
    const QString reading = readingOfKeys();
    const QString shown = textBetween(m_word.at, m_word.end());
    if (reading == shown)
        return 0;
    const qsizetype same = commonPrefix(shown, reading);
    const qsizetype sameEnd =
        commonSuffix(shown, reading, std::min(shown.size(), reading.size()) - same);
    QTextCursor cursor(m_memo.document());
    cursor.setPosition(m_word.at + int(same));
    cursor.setPosition(m_word.at + int(shown.size() - sameEnd), QTextCursor::KeepAnchor);
    m_replacing = true;
    replaceAsOwnUndoStep(m_memo, cursor, reading.sliced(same, reading.size() - same - sameEnd));
    m_replacing = false;
    m_word.length = int(reading.size());
    cursor.setPosition(m_word.end());
    m_memo.setTextCursor(cursor);
    return int(reading.size() - shown.size());
}

// The word's keys as the conversion reads them, with the text around them
// in the same word: an address stays as typed.
QString XTyping::readingOfKeys() const
{
    const Surroundings around = surroundings();
    if (isLeftAloneHere(around.before + m_word.keys + around.after))
        return m_word.keys;
    return fromXSystem(around.context + m_word.keys).sliced(around.context.size());
}

// The keys that read as a text the word shows: the text itself where it
// stands in an address, else its x-system.
QString XTyping::keysShowing(const QString &shown) const
{
    const Surroundings around = surroundings();
    if (isLeftAloneHere(around.before + shown + around.after))
        return shown;
    return toXSystem(around.context + shown).sliced(around.context.size());
}

// What the conversion leaves alone; in text written before, paths and
// options too ("--cache", "/usr/sc"), which the writer is not typing now.
bool XTyping::isLeftAloneHere(QStringView word) const
{
    return m_word.reachedBack ? isLeftAloneByDictionary(word) : isLeftAlone(word);
}

// The rest of the word the typed one stands in (read as far as
// widenedToWhiteSpace goes, for what the conversion leaves alone: no
// address is longer), and what the conversion needs to know of the
// character before it.
XTyping::Surroundings XTyping::surroundings() const
{
    const QTextDocument &document = *m_memo.document();
    const auto [before, after] = widenedToWhiteSpace(document, m_word.at, m_word.end());
    return {textBetween(before, m_word.at), textBetween(m_word.end(), after),
            m_word.at > 0 ? contextFor(document.characterAt(m_word.at - 1)) : QString()};
}

QString XTyping::textBetween(int from, int to) const
{
    return from < to ? ::textBetween(*m_memo.document(), from, to) : QString();
}

void XTyping::forget()
{
    m_word = {};
    m_previous = {};
}
