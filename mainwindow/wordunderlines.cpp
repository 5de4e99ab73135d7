#include "wordunderlines.h"

#include "ambiguouswords.h"
#include "documenttext.h"
#include "spellcheck.h"
#include "textwords.h"
#include "tmemo.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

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

WordUnderlines::WordUnderlines(TMemo &memo, SpellCheck &spellCheck, AmbiguousWords &ambiguous,
                               Dictionary dictionary)
    : QObject(&memo), m_memo(memo), m_viewport(memo.viewport()), m_spellCheck(spellCheck),
      m_ambiguous(ambiguous), m_dictionary(std::move(dictionary))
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
    memo.installEventFilter(this);
}

bool WordUnderlines::eventFilter(QObject *watched, QEvent *event)
{
    // A new size or font shows other words.
    if ((watched == m_viewport && event->type() == QEvent::Resize) ||
        (watched != m_viewport && event->type() == QEvent::FontChange))
        m_pending.start();
    return QObject::eventFilter(watched, event);
}

namespace {

// A word at the edge of the view may run on beyond it: the text read goes
// on to the white space around, but no further than this, so that a
// pasted run of megabytes without a space costs no more than a word.
constexpr int widestReach = 1024;

// The text shown, widened to the white space at both ends where that is
// near; `cutBefore` and `cutAfter` where it is not, and the chunk at that
// end is only part of one.
struct ShownText
{
    int start = 0;
    QString text;
    bool cutBefore = false;
    bool cutAfter = false;
};

ShownText shownText(const QTextDocument &document, int from, int to)
{
    const auto isSpace = [&](int position) { return document.characterAt(position).isSpace(); };
    const int end = document.characterCount() - 1;
    int start = from;
    while (start > 0 && from - start < widestReach && !isSpace(start - 1))
        --start;
    int stop = to;
    while (stop < end && stop - to < widestReach && !isSpace(stop))
        ++stop;
    return {start, textBetween(document, start, stop), start > 0 && !isSpace(start - 1),
            stop < end && !isSpace(stop)};
}

} // namespace

void WordUnderlines::update()
{
    const auto [from, to] = m_memo.shownRange();
    QList<QTextEdit::ExtraSelection> underlines;
    for (const QTextCursor &mark : m_ambiguous.marksBetween(from, to))
        underlines.append(underline(mark, QTextCharFormat::DotLine, QColor(0x1c, 0x5f, 0xc8)));
    if (m_spellCheck.isOn())
        underlines += spellingUnderlines(from, to);
    // The same underlines again (a key typed in the middle of a long text):
    // setting them would draw the whole view anew.
    if (!sameAsShown(underlines))
        m_memo.setExtraSelections(underlines);
    m_drawn = !underlines.isEmpty();
}

QList<QTextEdit::ExtraSelection> WordUnderlines::spellingUnderlines(int from, int to) const
{
    const WordKnowledge &dictionary = m_dictionary();
    QTextDocument &document = *m_memo.document();
    const ShownText shown = shownText(document, from, to);
    QList<QTextEdit::ExtraSelection> underlines;
    forEachTextWord(shown.text, [&](qsizetype start, qsizetype length) {
        const bool partOfOne = (start == 0 && shown.cutBefore) ||
            (start + length == shown.text.size() && shown.cutAfter);
        if (partOfOne || !m_spellCheck.flags(shown.text.sliced(start, length), dictionary))
            return;
        QTextCursor cursor(&document);
        cursor.setPosition(shown.start + int(start));
        cursor.setPosition(shown.start + int(start + length), QTextCursor::KeepAnchor);
        underlines.append(underline(cursor, QTextCharFormat::SpellCheckUnderline, Qt::red));
    });
    return underlines;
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
