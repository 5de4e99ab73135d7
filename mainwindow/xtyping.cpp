#include "xtyping.h"

#include "textinsert.h"
#include "tmemo.h"
#include "xsystem.h"

#include <QAction>
#include <QTextDocument>

namespace {

bool takesX(QChar c)
{
    return QStringView(u"cghjsuCGHJSU").contains(c);
}

bool isX(QChar c)
{
    return c == u'x' || c == u'X';
}

QChar charAt(const QTextDocument &document, int position)
{
    return position >= 0 ? document.characterAt(position) : QChar();
}

} // namespace

XTyping::XTyping(TMemo &memo) : QObject(&memo), m_memo(memo), m_action(new QAction(this))
{
    m_action->setText(tr("&Type in the x-system"));
    m_action->setObjectName(u"typeInXSystem"_qs);
    m_action->setCheckable(true);
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X));
    m_action->setShortcutContext(Qt::WindowShortcut);
    connect(m_action, &QAction::toggled, this, &XTyping::switched);
    connect(memo.document(), &QTextDocument::contentsChange, this, &XTyping::noteChange);
    connect(&memo, &TMemo::textTyped, this, &XTyping::readTyped);
}

bool XTyping::isOn() const
{
    return m_action->isChecked();
}

void XTyping::switched(bool on)
{
    m_memo.setCursorWidth(on ? caretWidthWhileOn : 1);
    m_memo.setAccessibleDescription(on ? tr("Typing in the x-system: cx becomes ĉ.") : QString());
    forgetRun();
    m_letterAt = -1;
}

// Typing is noted, to be read once the key is done; anything else (a paste,
// an undo, a command) ends what was being typed.
void XTyping::noteChange(int position, int removed, int added)
{
    Q_UNUSED(removed);
    if (m_replacing)
        return;
    if (m_memo.isTyping()) {
        m_typedAt = position;
        m_typedLength = added;
        return;
    }
    forgetRun();
    m_letterAt = -1;
}

void XTyping::readTyped()
{
    const int at = m_typedAt;
    const int length = m_typedLength;
    m_typedAt = -1;
    if (!isOn() || at < 0)
        return;
    for (int i = 0; i < length; ++i)
        read(at + i);
}

void XTyping::read(int position)
{
    const QTextDocument &document = *m_memo.document();
    const QChar typed = charAt(document, position);
    if (!isX(typed)) {
        forgetRun();
        m_letterAt = takesX(typed) ? position : -1;
        return;
    }
    if (m_runAt >= 0 && position == m_runEnd) {
        m_runTyped.append(typed);
        replaceRun(position);
        return;
    }
    if (m_letterAt >= 0 && m_letterAt == position - 1) {
        const QChar letter = charAt(document, m_letterAt);
        m_runAt = m_letterAt;
        m_runBefore = letter.toLower() == u'u' && m_runAt > 0
            ? QString(charAt(document, m_runAt - 1))
            : QString();
        m_runTyped = QString(letter) + typed;
        m_letterAt = -1;
        replaceRun(position);
        return;
    }
    forgetRun();
    m_letterAt = -1;
}

// The run as the conversion reads it, in place of what it showed and the x
// just typed, as an undo step of its own.
void XTyping::replaceRun(int typedX)
{
    const QString shown = fromXSystem(m_runBefore + m_runTyped).sliced(m_runBefore.size());
    QTextCursor cursor(m_memo.document());
    cursor.setPosition(m_runAt);
    cursor.setPosition(typedX + 1, QTextCursor::KeepAnchor);
    if (cursor.selectedText() != shown) {
        m_replacing = true;
        replaceAsOwnUndoStep(m_memo, cursor, shown);
        m_replacing = false;
        m_memo.setTextCursor(cursor);
    }
    m_runEnd = m_runAt + int(shown.size());
}

void XTyping::forgetRun()
{
    m_runAt = -1;
    m_runEnd = -1;
    m_runTyped.clear();
}
