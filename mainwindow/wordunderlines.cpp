#include "wordunderlines.h"

#include "ambiguouswords.h"
#include "documenttext.h"
#include "spellcheck.h"
#include "textwords.h"
#include "tmemo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const QColor markColour(0x1c, 0x5f, 0xc8);

// Lines longer than this are read in their part in view, not remembered,
// and their underlines drawn by Qt.
constexpr int longestRememberedLine = 4096;
constexpr qsizetype mostRememberedLines = 4096;

bool isInLongParagraph(const QTextBlock &block)
{
    return block.length() > longestRememberedLine;
}

// The line that holds a place of the paragraph, found by halves: Qt's own
// look-up walks the lines one by one, hundreds of thousands of them in a
// pasted paragraph of megabytes.
int lineAt(const QTextLayout &layout, int position)
{
    int first = 0;
    int last = layout.lineCount() - 1;
    while (first < last) {
        const int middle = first + (last - first + 1) / 2;
        if (layout.lineAt(middle).textStart() <= position)
            first = middle;
        else
            last = middle - 1;
    }
    return std::max(first, 0);
}

// The spell-check's wave, as Qt draws it under a word: its height from
// where the font puts an underline, a period of the golden ratio of that.
QPixmap wave(const QFontMetricsF &metrics, const QColor &colour, qreal scale)
{
    const qreal penWidth = std::max<qreal>(metrics.lineWidth(), 1);
    const qreal height =
        std::min(std::max(metrics.underlinePos(), penWidth), (metrics.descent() - 1) / 2);
    const qreal radius = std::max<qreal>(1, std::floor(height * 2) / 2);
    const qreal halfPeriod = std::max<qreal>(2, radius * 1.61803399);
    const int width = int(std::ceil(100 / (2 * halfPeriod)) * (2 * halfPeriod));
    QPainterPath path;
    qreal x = 0;
    qreal y = radius;
    while (x < width) {
        x += halfPeriod;
        y = -y;
        path.quadTo(x - halfPeriod / 2, y, x, 0);
    }
    QPixmap pixmap(QSize(width, int(std::ceil(radius * 2)) + 1) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, penWidth));
    painter.translate(0, radius);
    painter.drawPath(path);
    return pixmap;
}

} // namespace

WordUnderlines::WordUnderlines(TMemo &memo, SpellCheck &spellCheck, AmbiguousWords &ambiguous,
                               Dictionary dictionary)
    : QObject(&memo), m_memo(memo), m_viewport(memo.viewport()), m_spellCheck(spellCheck),
      m_ambiguous(ambiguous), m_dictionary(std::move(dictionary))
{
    memo.setOverlay([this](QPainter &painter, const QRect &exposed) { paint(painter, exposed); });
    m_settled.setSingleShot(true);
    m_settled.setInterval(0);
    connect(&m_settled, &QTimer::timeout, this, &WordUnderlines::update);
    // Nothing to draw and nothing drawn: typing costs nothing more.
    const auto later = [this] {
        if (m_spellCheck.isOn() || m_ambiguous.count() > 0 || m_drawn)
            updateSoon();
    };
    connect(memo.document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                ++m_edits;
                m_lastEdit = {position, removed, added, m_memo.isTyping()};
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
    const bool typedOn = !m_stale && onlyTypedOnInWord(view);
    m_lastView = view;
    m_typedEndAtUpdate = m_typedEnd;
    if (typedOn)
        return;
    m_stale = false;
    QList<Underline> underlines;
    for (const QTextCursor &mark : m_ambiguous.marksBetween(from, to))
        underlines.append(
            {mark.selectionStart(), mark.selectionEnd() - mark.selectionStart(), Underline::Mark});
    if (m_spellCheck.isOn())
        appendFlagged(from, to, underlines);
    // In the text's order, the marks among the flagged words, a mark before
    // a wave on the same word.
    std::sort(underlines.begin(), underlines.end(), [](const Underline &a, const Underline &b) {
        return std::pair(a.start, a.kind) < std::pair(b.start, b.kind);
    });
    m_drawn = !underlines.isEmpty();
    const QList<int> longBlocks = longParagraphsBetween(from, to);
    const bool longBlocksChanged = longBlocks != std::exchange(m_longBlocks, longBlocks);
    const QList<Underline> before = drawn();
    if (underlines == before && !longBlocksChanged)
        return;
    const QList<Drawn> drawnBefore = std::exchange(m_drawnWords, drawnFor(underlines, before));
    if (longBlocksChanged) // a paragraph's underlines go over to Qt, or come back
        m_memo.viewport()->update();
    else
        redrawWhereChanged(drawnBefore);
    setLongParagraphsSelections();
}

// The numbers of the paragraphs in view whose underlines are Qt's.
QList<int> WordUnderlines::longParagraphsBetween(int from, int to) const
{
    QList<int> numbers;
    for (QTextBlock block = m_memo.document()->findBlock(from);
         block.isValid() && block.position() <= to; block = block.next()) {
        if (isInLongParagraph(block))
            numbers.append(block.blockNumber());
    }
    return numbers;
}

// In a paragraph longer than a few lines, the underlines are Qt's extra
// selections, drawn as Qt draws the text: placing one over it afterwards
// would have Qt work through the whole paragraph's characters again at
// every paint (QTextLine::cursorToX asks for them all).
void WordUnderlines::setLongParagraphsSelections()
{
    const QTextDocument &document = *m_memo.document();
    QList<QTextEdit::ExtraSelection> selections;
    for (const Drawn &drawn : std::as_const(m_drawnWords)) {
        if (!isInLongParagraph(document.findBlock(drawn.word.selectionStart())))
            continue;
        QTextEdit::ExtraSelection selection;
        selection.cursor = drawn.word;
        selection.format.setUnderlineStyle(drawn.isMark ? QTextCharFormat::DotLine
                                                        : QTextCharFormat::SpellCheckUnderline);
        selection.format.setUnderlineColor(drawn.isMark ? markColour : QColor(Qt::red));
        selections.append(selection);
    }
    if (!selections.isEmpty() || !m_memo.extraSelections().isEmpty())
        m_memo.setExtraSelections(selections);
}

// Since the last update, letters typed at the end of the word being typed
// and nothing else, the view where it was: no underline changes. The word
// is not checked while it is typed, and a word all of letters from the
// white space before it stands alone (no "foo." before it, which the
// letters could make a file name).
bool WordUnderlines::onlyTypedOnInWord(const ViewState &view) const
{
    const Edit &edit = m_lastEdit;
    if (view.edits != m_lastView.edits + 1 || !edit.typed || edit.removed != 0 ||
        edit.position != m_typedEndAtUpdate || m_typedEnd != edit.position + edit.added ||
        m_memo.textCursor().position() != m_typedEnd || view.from != m_lastView.from ||
        view.to != m_lastView.to + edit.added)
        return false;
    const QTextDocument &document = *m_memo.document();
    const QTextBlock block = document.findBlock(edit.position);
    if (block.length() > longestRememberedLine &&
        block.length() - edit.added <= longestRememberedLine)
        return false; // its underlines go over to Qt
    const auto isLetter = [](QChar c) { return c.isLetter() || c.isMark(); };
    for (int i = edit.position; i < m_typedEnd; ++i) {
        if (!isLetter(document.characterAt(i)))
            return false;
    }
    constexpr int longestLookedAt = 64;
    for (int i = edit.position - 1; i >= std::max(0, edit.position - longestLookedAt); --i) {
        const QChar c = document.characterAt(i);
        if (c.isSpace())
            return true;
        if (!isLetter(c))
            return false;
    }
    return edit.position <= longestLookedAt;
}

// The underlines as words: those drawn already kept as they are, new ones
// made. A new word costs its line's layout (a cursor placed computes its
// x), and a key changes one or two underlines of the many in view.
QList<WordUnderlines::Drawn> WordUnderlines::drawnFor(const QList<Underline> &underlines,
                                                      const QList<Underline> &before) const
{
    // Both in the text's order: walked side by side.
    QTextDocument &document = *m_memo.document();
    QList<Drawn> words;
    words.reserve(underlines.size());
    qsizetype old = 0;
    for (const Underline &word : underlines) {
        while (old < before.size() &&
               std::pair(before[old].start, before[old].kind) < std::pair(word.start, word.kind))
            ++old;
        qsizetype same = old;
        while (same < before.size() && before[same].start == word.start && !(before[same] == word))
            ++same;
        if (same < before.size() && before[same] == word) {
            words.append(m_drawnWords[same]);
            continue;
        }
        QTextCursor cursor(&document);
        cursor.setPosition(word.start);
        cursor.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
        words.append({cursor, word.kind == Underline::Mark});
    }
    return words;
}

// Where an underline came or went, its lines are drawn again.
void WordUnderlines::redrawWhereChanged(const QList<Drawn> &before)
{
    // As update() orders them: by place, a mark before a wave.
    const auto span = [](const Drawn &word) {
        return std::tuple(word.word.selectionStart(), !word.isMark, word.word.selectionEnd());
    };
    QWidget &viewport = *m_memo.viewport();
    const QRectF view = viewport.rect();
    const auto redraw = [&](const Drawn &word) {
        for (const QRectF &line : lineRects(word.word, view))
            viewport.update(line.toAlignedRect().adjusted(-1, -1, 1, 2));
    };
    // Both in the text's order: what stands in one and not in the other.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < m_drawnWords.size() || j < before.size()) {
        if (j == before.size() ||
            (i < m_drawnWords.size() && span(m_drawnWords[i]) < span(before[j]))) {
            redraw(m_drawnWords[i++]);
        } else if (i == m_drawnWords.size() || span(before[j]) < span(m_drawnWords[i])) {
            redraw(before[j++]);
        } else {
            ++i;
            ++j;
        }
    }
}

// The rects under a word where it stands in view, one for each of its lines
// that lies within `within`: from the baseline to the bottom of the line.
QList<QRectF> WordUnderlines::lineRects(const QTextCursor &word, const QRectF &within) const
{
    const QTextBlock block = m_memo.document()->findBlock(word.selectionStart());
    if (!block.isValid() || !block.isVisible() || isInLongParagraph(block))
        return {};
    const QRectF blockRect = m_memo.blockRectInView(block);
    if (!blockRect.intersects(within))
        return {};
    return lineRects(word, block, blockRect, within);
}

QList<QRectF> WordUnderlines::lineRects(const QTextCursor &word, const QTextBlock &block,
                                        const QRectF &blockRect, const QRectF &within) const
{
    const int start = word.selectionStart();
    const int end = word.selectionEnd();
    if (end <= start)
        return {};
    const QTextLayout &layout = *block.layout();
    const QPointF origin = blockRect.topLeft() + layout.position();
    const int from = start - block.position();
    const int to = std::min(end - block.position(), block.length() - 1);
    QList<QRectF> rects;
    for (int i = lineAt(layout, from); i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.textStart() >= to)
            break;
        const int first = std::max(from, line.textStart());
        const int last = std::min(to, line.textStart() + line.textLength());
        const qreal top = origin.y() + line.y();
        if (top > within.bottom() || top + line.height() < within.top() || last <= first)
            continue;
        const qreal left = origin.x() + line.cursorToX(first);
        const qreal right = origin.x() + line.cursorToX(last);
        const qreal baseline = top + line.ascent();
        rects.append(QRectF(left, baseline, right - left, line.descent()));
    }
    return rects;
}

// The underlines of the words in the part of the view that is drawn.
void WordUnderlines::paint(QPainter &painter, const QRect &exposed) const
{
    if (m_drawnWords.isEmpty())
        return;
    const QFontMetricsF metrics(m_memo.font());
    const qreal scale = painter.device()->devicePixelRatioF();
    const std::pair<qreal, qreal> waveFor{m_memo.font().pointSizeF(), scale};
    if (m_waveFor != waveFor) {
        m_wave = wave(metrics, Qt::red, scale);
        m_waveFor = waveFor;
    }
    const QPixmap &spellingWave = m_wave;
    const qreal underline = std::max<qreal>(metrics.underlinePos(), 1);
    QPen dots(markColour, std::max<qreal>(metrics.lineWidth(), 1), Qt::DotLine);
    // The words are in the text's order: those of each paragraph drawn are
    // found by halves, not by looking at all.
    const auto endsAfter = [](const Drawn &word, int position) {
        return word.word.selectionEnd() <= position;
    };
    const QRectF within = exposed;
    m_memo.forEachBlockIn(within, [&](const QTextBlock &block, const QRectF &blockRect) {
        if (isInLongParagraph(block))
            return;
        const int blockEnd = block.position() + block.length();
        for (auto word = std::lower_bound(m_drawnWords.begin(), m_drawnWords.end(),
                                          block.position(), endsAfter);
             word != m_drawnWords.end() && word->word.selectionStart() < blockEnd; ++word)
            paintWord(painter, *word, lineRects(word->word, block, blockRect, within), spellingWave,
                      dots, underline, scale);
    });
}

void WordUnderlines::paintWord(QPainter &painter, const Drawn &word, const QList<QRectF> &lines,
                               const QPixmap &spellingWave, const QPen &dots, qreal underline,
                               qreal scale)
{
    for (const QRectF &line : lines) {
        if (word.isMark) {
            painter.setPen(dots);
            const qreal y = line.top() + underline;
            painter.drawLine(QPointF(line.left(), y), QPointF(line.right(), y));
            continue;
        }
        painter.save();
        painter.translate(0, line.top() + 1);
        painter.setBrushOrigin(line.left(), 0);
        painter.fillRect(QRectF(line.left(), 0, line.width(),
                                std::min<qreal>(spellingWave.height() / scale, line.height())),
                         spellingWave);
        painter.restore();
    }
}

// The underlines drawn, where the text has moved them since.
QList<WordUnderlines::Underline> WordUnderlines::drawn() const
{
    QList<Underline> underlines;
    underlines.reserve(m_drawnWords.size());
    for (const Drawn &drawn : m_drawnWords) {
        const QTextCursor &word = drawn.word;
        underlines.append({word.selectionStart(), word.selectionEnd() - word.selectionStart(),
                           drawn.isMark ? Underline::Mark : Underline::Flagged});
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
