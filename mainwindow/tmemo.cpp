#include "tmemo.h"

#include "busycommand.h"
#include "documenttext.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

bool isTab(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

// An X11 clipboard that nobody owns still hands out a QMimeData, one with no
// formats at all. Qt 6.4's QWidgetTextControl::insertFromMimeData takes
// formats().first() of that empty list to look for Markdown, and crashes
// (SIGSEGV). The guard can go once every Qt the program is built against
// checks the list first; the empty-paste tests, offscreen and on X11, tell.
bool holdsSomething(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

} // namespace

TMemo::TMemo(QWidget *parent)
    : QPlainTextEdit(parent), flashTime(QGuiApplication::styleHints()->cursorFlashTime()),
      blinkingStops(new QTimer(this))
{
    blinkingStops->setSingleShot(true);
    blinkingStops->setInterval(blinkingStopsAfterMs);
    connect(blinkingStops, &QTimer::timeout, this, &TMemo::stopBlinking);
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::noteLongRuns);
}

namespace {

// Whether text holds a run of more than `longest` characters without a space.
bool holdsLongRun(QStringView text, int longest)
{
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longest)
            return true;
    }
    return false;
}

} // namespace

// Only the text an edit added, and the runs it may have joined, are read;
// the whole text once more only where lines break anywhere and an edit
// took text away, which may have been the long run.
void TMemo::noteLongRuns(int position, int removed, int added)
{
    QTextDocument &text = *document();
    const bool breaksAnywhere = wrapWithoutLongRuns.has_value();
    if (!breaksAnywhere && added > 0) {
        const int from = std::max(0, position - longestWrappedRun);
        const int to = std::min(text.characterCount() - 1, position + added + longestWrappedRun);
        if (holdsLongRun(textBetween(text, from, to), longestWrappedRun)) {
            wrapWithoutLongRuns = wordWrapMode();
            setWordWrapMode(QTextOption::WrapAnywhere);
        }
    } else if (breaksAnywhere && removed > 0 && !holdsLongRun(toPlainText(), longestWrappedRun)) {
        setWordWrapMode(*wrapWithoutLongRuns);
        wrapWithoutLongRuns.reset();
    }
}

// Qt's text areas blink at the application's flash time, and follow it when
// it changes; this window has one text area.
void TMemo::stopBlinking()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void TMemo::blinkAgain()
{
    if (caretHeld)
        return;
    if (QGuiApplication::styleHints()->cursorFlashTime() != flashTime)
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    blinkingStops->start();
}

void TMemo::holdCaret(bool held)
{
    caretHeld = held;
    if (!held) {
        blinkAgain();
        return;
    }
    blinkingStops->stop();
    stopBlinking();
}

bool TMemo::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
        blinkAgain();
        break;
    case QEvent::FocusOut:
        blinkingStops->stop();
        break;
    default:
        break;
    }
    return QPlainTextEdit::event(event);
}

// Clicks reach the viewport, not the text area itself.
bool TMemo::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        blinkAgain();
        break;
    case QEvent::ContextMenu:
        if (menuWaitsForRelease(static_cast<QContextMenuEvent &>(*event)))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        openMenuOnRelease(static_cast<QMouseEvent &>(*event));
        break;
    default:
        break;
    }
    return QPlainTextEdit::viewportEvent(event);
}

void TMemo::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (!paintedOver)
        return;
    QPainter painter(viewport());
    paintedOver(painter, event->rect());
}

QRectF TMemo::blockRectInView(const QTextBlock &block) const
{
    return blockBoundingGeometry(block).translated(contentOffset());
}

// As Qt draws the paragraphs: from the first in view, each below the last.
void TMemo::forEachBlockIn(
    const QRectF &within, const std::function<void(const QTextBlock &, const QRectF &)> &each) const
{
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= within.bottom();
         block = block.next()) {
        const QRectF rect = blockBoundingRect(block).translated(offset);
        offset.ry() += rect.height();
        if (block.isVisible() && rect.bottom() >= within.top())
            each(block, rect);
    }
}

// X11 and Wayland ask for the menu as the right button goes down, and the
// open menu takes the keyboard: F1 to F6 pressed while the button is held
// would reach the menu, not the text. As on Windows, the menu opens when
// the button comes up.
bool TMemo::menuWaitsForRelease(const QContextMenuEvent &event)
{
    if (event.reason() != QContextMenuEvent::Mouse ||
        !(QGuiApplication::mouseButtons() & Qt::RightButton))
        return false;
    menuOnRelease = true;
    return true;
}

void TMemo::openMenuOnRelease(const QMouseEvent &event)
{
    if (event.button() != Qt::RightButton || !std::exchange(menuOnRelease, false))
        return;
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, event.position().toPoint(),
                                event.globalPosition().toPoint(), event.modifiers());
    QPlainTextEdit::viewportEvent(&menuEvent);
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // Qt has already offered Tab to focus navigation before it gets here; a
    // Tab that arrives found nowhere to go. Passing it on to the frame keeps
    // it out of the text, with any modifier: where no window manager takes
    // Alt+Tab or Ctrl+Alt+Tab, they arrive here too.
    if (tabChangesFocus() && isTab(*event)) {
        event->ignore();
        return;
    }
    if (zoomForKey(*event) || contextMenuForKey(*event))
        return;
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool writes = !event->text().isEmpty() && event->text().front().isPrint() &&
        !(event->modifiers() & commands);
    typing = writes;
    mending = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    QPlainTextEdit::keyPressEvent(event);
    typing = mending = false;
    if (writes)
        emit textTyped();
}

void TMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const bool commits = !event->commitString().isEmpty();
    typing = commits;
    QPlainTextEdit::inputMethodEvent(event);
    typing = false;
    if (commits)
        emit textTyped();
}

bool TMemo::contextMenuForKey(const QKeyEvent &event)
{
    if (event.key() != Qt::Key_F10 || event.modifiers() != Qt::ShiftModifier)
        return false;
    openContextMenuAtCaret(event.modifiers());
    return true;
}

// The same event that Qt makes of the Menu key: from the keyboard, at the caret.
void TMemo::openContextMenuAtCaret(Qt::KeyboardModifiers modifiers)
{
    const QPoint caret = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret), modifiers);
    QCoreApplication::sendEvent(this, &menuEvent);
}

bool TMemo::zoomForKey(const QKeyEvent &event)
{
    if (!(event.modifiers() & Qt::ControlModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // plus without Shift on many layouts
        zoomBy(1);
        return true;
    case Qt::Key_Minus:
        zoomBy(-1);
        return true;
    case Qt::Key_0:
        resetZoom();
        return true;
    default:
        return false;
    }
}

// One step of the wheel (120 eighths of a degree) is one point; a
// touchpad's smaller steps add up to one.
void TMemo::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    wheelAngle += event->angleDelta().y();
    const int steps = wheelAngle / 120;
    wheelAngle -= steps * 120;
    if (steps != 0)
        zoomBy(steps);
    event->accept();
}

void TMemo::zoomBy(int points)
{
    // The size asked for, not the one the screen's pixels round it to; a
    // font given in pixels has none, and then the one it comes out at counts.
    qreal current = font().pointSizeF();
    if (current <= 0)
        current = QFontInfo(font()).pointSizeF();
    QFont larger = font();
    larger.setPointSizeF(std::clamp(current + points, smallestPointSize, largestPointSize));
    runBusy([&] { setFont(larger); });
}

// The default font is the one the text area inherits, whatever the desktop's.
void TMemo::resetZoom()
{
    runBusy([this] { setFont(QFont()); });
}

namespace {

// The first and last line of a paragraph laid out from `top` that show in
// a view `height` high; first > last where none does.
std::pair<int, int> linesInView(const QTextLayout &layout, qreal top, qreal height)
{
    const auto lineTop = [&](int i) { return top + layout.lineAt(i).y(); };
    const auto below = [](int lo, int hi, const auto &isBelow) {
        // The first line in [lo, hi) for which isBelow holds, or hi.
        while (lo < hi) {
            const int middle = lo + (hi - lo) / 2;
            if (isBelow(middle))
                hi = middle;
            else
                lo = middle + 1;
        }
        return lo;
    };
    const int count = layout.lineCount();
    const int first =
        below(0, count, [&](int i) { return lineTop(i) + layout.lineAt(i).height() > 0; });
    const int pastLast = below(first, count, [&](int i) { return lineTop(i) >= height; });
    return {first, pastLast - 1};
}

} // namespace

std::pair<int, int> TMemo::shownRange() const
{
    const qreal height = viewport()->height();
    qreal top = contentOffset().y();
    int from = -1;
    int to = 0;
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && top < height;
         block = block.next()) {
        const qreal blockTop = top;
        top += blockBoundingRect(block).height();
        if (!block.isVisible())
            continue;
        const QTextLayout &layout = *block.layout();
        const auto [first, last] = linesInView(layout, blockTop, height);
        if (first > last)
            continue;
        if (from < 0)
            from = block.position() + layout.lineAt(first).textStart();
        const QTextLine line = layout.lineAt(last);
        to = block.position() + line.textStart() + line.textLength();
    }
    return {std::max(from, 0), to};
}

bool TMemo::canInsertFromMimeData(const QMimeData *source) const
{
    return holdsSomething(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    if (holdsSomething(source))
        runBusy([&] { QPlainTextEdit::insertFromMimeData(source); });
}
