#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QGroupBox;
class QLabel;
class QMainWindow;
class QRect;

// The stored layout, kept whole on the desktops that writers have. Qt's
// layouts place the frame, the text area, the picture strip and the status
// bar; this does what they cannot:
// - the window opens at its stored place, and all of it, frame included,
//   stays on a screen too small for it, also where a Wayland compositor
//   draws a title bar that Qt cannot measure;
// - the frame's caption keeps its room at a font larger than the stored one;
// - the notice is never cut: it gets the size its text needs, the window's
//   first size makes room for it, and it keeps its place on the picture strip
//   as the window grows, clipped at the frame's client area like any child.
class FormLayout : public QObject
{
public:
    // The window's outer top-left corner, a property of the form: uic sizes
    // a window but does not place it.
    static constexpr const char *storedPositionProperty = "storedPosition";

    // Takes over the form's layout repair; call once the form is built and
    // its texts are final, before the window is shown. Owned by the window.
    FormLayout(QMainWindow &window, QGroupBox &frame, QLabel &strip, QLabel &notice);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint storedPlaceOnStrip();
    void fitFrameClientArea();
    int captionBottom() const;
    QRect frameClientArea() const;
    void giveNoticeTheRoomItNeeds();
    QSize sizeShowingNotice() const;
    void placeAtStoredPosition();
    QMargins expectedFrame() const;
    void keepOnScreen();
    void watchForFirstExpose();
    void checkFrameOnScreen();
    void placeNoticeOnStrip();

    QMainWindow &window;
    QGroupBox &frame;
    QLabel &strip;
    QLabel &notice;
    // The frame's client area as the form stores it: its distance from the
    // group box's outer edges, caption included.
    QMargins storedClientMargins;
    // Where the notice stands relative to the strip's top-left corner.
    QPoint noticeOnStrip;
    // The client area's size before any fit to the screen.
    QSize firstClientSize;
    bool frameChecked = false;
};
