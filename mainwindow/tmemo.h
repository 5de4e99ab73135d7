#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>

#include <functional>
#include <optional>
#include <utility>

class QTimer;

// The text area: Qt's plain-text editor with six differences that a
// writer relies on.
// - Tab never goes into the text, with any modifier. It is left to focus
//   navigation; where there is nowhere else to go, the focus stays here.
// - The right button opens the context menu when it comes up, as on
//   Windows, so that F1 to F6 pressed while it is held reach the text.
// - Pasting when the clipboard holds nothing does nothing. Qt 6.4 crashes
//   there (see holdsSomething in tmemo.cpp) and would take the writer's
//   text with it.
// - Shift+F10 opens the context menu at the caret, as the Menu key does.
//   Windows does so by itself; Qt on Linux knows only the Menu key.
// - Ctrl+plus, Ctrl+minus and Ctrl+wheel make its font larger or smaller,
//   between 6 and 72 pt, and Ctrl+0 brings back the default. Only the text
//   area changes, and nothing is remembered.
// - While the text holds a run of more than longestWrappedRun characters
//   without a space (a pasted base64 block, a word of a million letters),
//   every line breaks anywhere, not at words first: Qt lays out such a run
//   in a time that grows with the square of its length at words first (a
//   minute and a half for a million letters), and in a second anywhere.
// A paste and a zoom show the wait cursor while they run: on a long text
// either takes seconds.
// What the writer types (keys that write text, and what an input method
// commits) is told apart from pastes, undo and commands: textTyped() follows
// it, and isTyping() holds while it changes the text; isMending() holds
// while Backspace or Delete takes text away.
// The caret stops blinking after ten seconds without the writer's input, as
// GNOME's and Windows' carets do, and blinks again at the next key, click or
// focus. Each blink has Qt lay out the caret's whole paragraph again: in a
// long paragraph an idle window would otherwise keep a core busy.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TMemo(QWidget *parent = nullptr);

    static constexpr int blinkingStopsAfterMs = 10000;
    static constexpr int longestWrappedRun = 10000;
    static constexpr qreal smallestPointSize = 6;
    static constexpr qreal largestPointSize = 72;
    void zoomBy(int points);
    void resetZoom();

    bool isTyping() const { return typing; }
    bool isMending() const { return mending; }

    // The context menu, as from the keyboard, at the caret; `modifiers`,
    // those of the key that opens it.
    void openContextMenuAtCaret(Qt::KeyboardModifiers modifiers);

    // The part of the text in view, as positions in the document: from the
    // first line shown to the end of the last. Of a paragraph longer than
    // the view, only its lines in view count, found at a cost that does not
    // grow with the paragraph (Qt's own hit test walks all of its lines).
    std::pair<int, int> shownRange() const;

    // While a command works on the text beside the window, the caret holds
    // still: each blink would lay its paragraph out again on the window's
    // thread, seconds in a long one, while the window is to keep answering.
    void holdCaret(bool held);

    // Drawn over the text, after it, in the viewport's coordinates, where
    // the viewport is drawn: the words' underlines (wordunderlines.h).
    using Overlay = std::function<void(QPainter &painter, const QRect &exposed)>;
    void setOverlay(Overlay drawn) { paintedOver = std::move(drawn); }
    // Where a paragraph stands in the viewport (walking the paragraphs from
    // the first in view: for one, not for many), and each in view that
    // reaches into `within`, with its place, in order.
    QRectF blockRectInView(const QTextBlock &block) const;
    void forEachBlockIn(const QRectF &within,
                        const std::function<void(const QTextBlock &, const QRectF &)> &block) const;

signals:
    // The text the writer typed is in the text.
    void textTyped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool zoomForKey(const QKeyEvent &event);
    bool contextMenuForKey(const QKeyEvent &event);
    void noteLongRuns(int position, int removed, int added);
    bool menuWaitsForRelease(const QContextMenuEvent &event);
    void openMenuOnRelease(const QMouseEvent &event);
    void blinkAgain();
    void stopBlinking();
    bool typing = false;
    bool mending = false;
    bool menuOnRelease = false;
    bool caretHeld = false;
    int wheelAngle = 0;
    int flashTime = 0; // the desktop's, taken when the window starts
    QTimer *blinkingStops = nullptr;
    // The wrapping that the form set, kept while lines break anywhere.
    std::optional<QTextOption::WrapMode> wrapWithoutLongRuns;
    Overlay paintedOver;
};
