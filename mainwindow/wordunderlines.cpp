#include "wordunderlines.h"

#include "ambiguouswords.h"
#include "documenttext.h"
#include "spellcheck.h"
#include "textwords.h"
#include "tmemo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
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
    m_settled.setSingleShot(true);
    m_settled.setInterval(0);
    connect(&m_settled, &QTimer::timeout, this, &WordUnderlines::update);
    // Nothing to draw and nothing drawn: typing costs nothing more.
    const auto later = [this] {
        if (m_spellCheck.isOn() || m_ambiguous.count() > 0 || m_drawn)
            updateSoon();
    };
    connect(memo.document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) {
                ++m_edits;
                m_typedEnd = m_memo.isTyping() ? position + added : -1;
            });
    // The caret leaves the word typed: it is a word now, to be checked.
    connect(&memo, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (m_typedEnd >= 0 && m_memo.textCursor().position() != m_typedEnd) {
            m_typedEnd = -1;
            if (m_spellCheck.isOn())
                updateAnewSoon();
        }
    });
    connect(memo.document(), &QTextDocument::contentsChanged, this, later);
    connect(memo.verticalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(memo.horizontalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(&spellCheck, &SpellCheck::changed, this, [this] {
        m_flaggedInLine.clear();
        m_typedEnd = -1;
        updateAnewSoon();
    });
    connect(&ambiguous, &AmbiguousWords::changed, this, &WordUnderlines::updateAnewSoon);
    memo.viewport()->installEventFilter(this);
    memo.installEventFilter(this);
}

// Once the event loop is free, as one update however often the text
// changed meanwhile, and before the view is painted: a key's change and the
// underlines it moves are drawn in one paint. Once more after the view has
// settled (after a paste or a new font Qt lays it out again later), which
// costs little where nothing changed.
void WordUnderlines::updateSoon()
{
    m_settled.start();
    if (std::exchange(m_pending, true))
        return;
    QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
}

// What changed is not in the view's place nor in the text: the words, or
// how they are laid out.
void WordUnderlines::updateAnewSoon()
{
    m_stale = true;
    updateSoon();
}

bool WordUnderlines::event(QEvent *event)
{
    if (event->type() != QEvent::User)
        return QObject::event(event);
    m_pending = false;
    update();
    return true;
}

bool WordUnderlines::eventFilter(QObject *watched, QEvent *event)
{
    // A new size or font shows other words.
    if ((watched == m_viewport && event->type() == QEvent::Resize) ||
        (watched != m_viewport && event->type() == QEvent::FontChange))
        updateAnewSoon();
    return QObject::eventFilter(watched, event);
}

namespace {

// Lines longer than this are read in their part in view, not remembered.
constexpr int longestRememberedLine = 4096;
constexpr qsizetype mostRememberedLines = 4096;

} // namespace

// The text shown, widened to the white space at both ends where that is
// near; `cutBefore` and `cutAfter` where it is not, and the chunk at that
// end is only part of one.
struct WordUnderlines::ShownText
{
    int start = 0;
    QString text;
    bool cutBefore = false;
    bool cutAfter = false;
};

namespace {

// A word at the edge of the view may run on beyond it.
WordUnderlines::ShownText shownText(const QTextDocument &document, int from, int to)
{
    const auto isSpace = [&](int position) { return document.characterAt(position).isSpace(); };
    const auto [start, stop] = widenedToWhiteSpace(document, from, to);
    return {start, textBetween(document, start, stop), start > 0 && !isSpace(start - 1),
            stop < document.characterCount() - 1 && !isSpace(stop)};
}

} // namespace

// What the view shows now: nothing to do where it shows what it showed at
// the last update (the one after the view settled, mostly), and the
// underlines set anew only where they differ from those drawn.
void WordUnderlines::update()
{
    const auto [from, to] = m_memo.shownRange();
    const ViewState view{from, to, m_edits};
    if (view == m_lastView && !m_stale)
        return;
    m_lastView = view;
    m_stale = false;
    QList<Underline> underlines;
    for (const QTextCursor &mark : m_ambiguous.marksBetween(from, to))
        underlines.append(
            {mark.selectionStart(), mark.selectionEnd() - mark.selectionStart(), Underline::Mark});
    if (m_spellCheck.isOn())
        appendFlagged(from, to, underlines);
    m_drawn = !underlines.isEmpty();
    const QList<Underline> before = drawn();
    if (underlines == before)
        return;
    m_selections = selectionsFor(underlines, before);
    m_memo.setExtraSelections(m_selections);
}

// The underlines as selections: those drawn already kept as they are, new
// ones made. A new selection costs its line's layout (a cursor placed
// computes its x), and a key changes one or two underlines of the many in
// view.
QList<QTextEdit::ExtraSelection> WordUnderlines::selectionsFor(const QList<Underline> &underlines,
                                                               const QList<Underline> &before) const
{
    QHash<std::pair<int, int>, qsizetype> drawnAt;
    for (qsizetype i = 0; i < before.size(); ++i)
        drawnAt.insert({before[i].start, before[i].kind}, i);
    QTextDocument &document = *m_memo.document();
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(underlines.size());
    for (const Underline &word : underlines) {
        const auto found = drawnAt.constFind({word.start, word.kind});
        if (found != drawnAt.constEnd() && before[*found] == word) {
            selections.append(m_selections[*found]);
            continue;
        }
        QTextCursor cursor(&document);
        cursor.setPosition(word.start);
        cursor.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
        selections.append(
            word.kind == Underline::Mark
                ? underline(cursor, QTextCharFormat::DotLine, QColor(0x1c, 0x5f, 0xc8))
                : underline(cursor, QTextCharFormat::SpellCheckUnderline, Qt::red));
    }
    return selections;
}

// The underlines drawn, where the text has moved them since.
QList<WordUnderlines::Underline> WordUnderlines::drawn() const
{
    QList<Underline> underlines;
    underlines.reserve(m_selections.size());
    for (const QTextEdit::ExtraSelection &selection : m_selections) {
        const QTextCursor &word = selection.cursor;
        underlines.append({word.selectionStart(), word.selectionEnd() - word.selectionStart(),
                           selection.format.underlineStyle() == QTextCharFormat::DotLine
                               ? Underline::Mark
                               : Underline::Flagged});
    }
    return underlines;
}

// The flagged words in view: those of each line shown, remembered by the
// line's text, so that a key asks again about the words of its own line
// alone; and of a paragraph longer than a few lines, those of its part in
// view. The word being typed is not flagged while the caret stands at its
// end: half a word is no word yet.
void WordUnderlines::appendFlagged(int from, int to, QList<Underline> &underlines)
{
    const QTextDocument &document = *m_memo.document();
    const int typedEnd = m_memo.textCursor().position() == m_typedEnd ? m_typedEnd : -1;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        const int position = block.position();
        const bool typedIn = block.contains(typedEnd) || position + block.length() - 1 == typedEnd;
        if (block.length() > longestRememberedLine || typedIn) {
            const ShownText shown = block.length() > longestRememberedLine
                ? shownText(document, std::max(from, position),
                            std::min(to, position + block.length() - 1))
                : ShownText{position, block.text()};
            for (const auto &[start, length] : flaggedWords(shown, typedEnd - shown.start))
                underlines.append({shown.start + start, length, Underline::Flagged});
            continue;
        }
        const QString line = block.text();
        auto remembered = m_flaggedInLine.constFind(line);
        if (remembered == m_flaggedInLine.constEnd()) {
            if (m_flaggedInLine.size() >= mostRememberedLines)
                m_flaggedInLine.clear();
            remembered = m_flaggedInLine.insert(line, flaggedWords({position, line}));
        }
        for (const auto &[start, length] : *remembered)
            underlines.append({position + start, length, Underline::Flagged});
    }
}

// Where in the text the spell-check flags words, as (start, length); the
// word that ends at `typedEnd` is left out.
QList<std::pair<int, int>> WordUnderlines::flaggedWords(const ShownText &shown,
                                                        qsizetype typedEnd) const
{
    const WordKnowledge &dictionary = m_dictionary();
    QList<std::pair<int, int>> flagged;
    forEachTextWord(shown.text, [&](qsizetype start, qsizetype length) {
        const bool partOfOne = (start == 0 && shown.cutBefore) ||
            (start + length == shown.text.size() && shown.cutAfter);
        if (!partOfOne && start + length != typedEnd &&
            m_spellCheck.flags(shown.text.sliced(start, length), dictionary))
            flagged.append({int(start), int(length)});
    });
    return flagged;
}
