#include "wordunderlines.h"

#include "ambiguouswords.h"
#include "spellcheck.h"
#include "textwords.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace {

QTextEdit::ExtraSelection underline(const QTextCursor &word, QTextCharFormat::UnderlineStyle style,
                                    const QColor &colour)
{
    QTextEdit::ExtraSelection selection;
    selection.cursor = word;
    selection.format.setUnderlineStyle(style);
    selection.format.setUnderlineColor(colour);
    return selection;
}

} // namespace

WordUnderlines::WordUnderlines(QPlainTextEdit &memo, SpellCheck &spellCheck,
                               AmbiguousWords &ambiguous, const WordKnowledge *(*dictionary)())
    : QObject(&memo), m_memo(memo), m_viewport(memo.viewport()), m_spellCheck(spellCheck),
      m_ambiguous(ambiguous), m_dictionary(dictionary)
{
    // Once the event loop is free: a paste or a conversion changes the text
    // many times, and the view settles only after.
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &WordUnderlines::update);
    // Nothing to draw and nothing drawn: typing costs nothing more.
    const auto later = [this] {
        if (m_spellCheck.isOn() || m_ambiguous.count() > 0 || m_drawn)
            m_pending.start();
    };
    connect(memo.document(), &QTextDocument::contentsChanged, this, later);
    connect(memo.verticalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(memo.horizontalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(&spellCheck, &SpellCheck::changed, &m_pending, qOverload<>(&QTimer::start));
    connect(&ambiguous, &AmbiguousWords::changed, &m_pending, qOverload<>(&QTimer::start));
    memo.viewport()->installEventFilter(this);
}

bool WordUnderlines::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize)
        m_pending.start();
    return QObject::eventFilter(watched, event);
}

void WordUnderlines::update()
{
    const QRect shown = m_memo.viewport()->rect();
    const int from = m_memo.cursorForPosition(shown.topLeft()).block().position();
    const QTextBlock last = m_memo.cursorForPosition(shown.bottomRight()).block();
    const int to = last.position() + last.length();

    QList<QTextEdit::ExtraSelection> underlines;
    for (const QTextCursor &mark : m_ambiguous.marksBetween(from, to))
        underlines.append(underline(mark, QTextCharFormat::DotLine, QColor(0x1c, 0x5f, 0xc8)));
    if (m_spellCheck.isOn()) {
        const WordKnowledge &dictionary = *m_dictionary();
        for (QTextBlock block = m_memo.document()->findBlock(from);
             block.isValid() && block.position() < to; block = block.next()) {
            const QString text = block.text();
            forEachTextWord(text, [&](qsizetype start, qsizetype length) {
                const QString word = text.sliced(start, length);
                if (!m_spellCheck.flags(word, dictionary))
                    return;
                QTextCursor cursor(block);
                cursor.setPosition(block.position() + int(start));
                cursor.setPosition(block.position() + int(start + length), QTextCursor::KeepAnchor);
                underlines.append(underline(cursor, QTextCharFormat::SpellCheckUnderline, Qt::red));
            });
        }
    }
    // The same underlines again (a key typed in the middle of a long text):
    // setting them would draw the whole view anew.
    if (!sameAsShown(underlines))
        m_memo.setExtraSelections(underlines);
    m_drawn = !underlines.isEmpty();
}

bool WordUnderlines::sameAsShown(const QList<QTextEdit::ExtraSelection> &underlines) const
{
    const QList<QTextEdit::ExtraSelection> shown = m_memo.extraSelections();
    if (shown.size() != underlines.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QTextCursor &a = shown[i].cursor;
        const QTextCursor &b = underlines[i].cursor;
        if (a.anchor() != b.anchor() || a.position() != b.position() ||
            shown[i].format.underlineStyle() != underlines[i].format.underlineStyle())
            return false;
    }
    return true;
}
