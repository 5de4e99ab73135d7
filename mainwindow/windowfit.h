#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

class QMainWindow;

// The window opens at its stored place, and all of it, frame included, stays
// on a screen too small for it, also where a Wayland compositor draws a
// title bar that Qt cannot measure (the arithmetic is screenfit's). Make it
// once the window has its first size, before it is shown. Owned by the window.
class WindowFit : public QObject
{
public:
    // The window's outer top-left corner, a property of the form: uic sizes
    // a window but does not place it.
    static constexpr const char *storedPositionProperty = "storedPosition";

    explicit WindowFit(QMainWindow &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAtStoredPosition();
    QMargins expectedFrame() const;
    void keepOnScreen();
    void watchForFirstExpose();
    void checkFrameOnScreen();

    QMainWindow &window;
    // The client area's size before any fit to the screen.
    QSize firstClientSize;
    bool frameChecked = false;
};
