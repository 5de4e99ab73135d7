#include "windowfit.h"

#include "screenfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

WindowFit::WindowFit(QMainWindow &window)
    : QObject(&window), window(window), firstClientSize(window.size())
{
    placeAtStoredPosition();
    keepOnScreen();
    window.installEventFilter(this);
}

void WindowFit::placeAtStoredPosition()
{
    const QVariant stored = window.property(storedPositionProperty);
    if (stored.isValid())
        window.move(stored.toPoint());
}

// The frame round the client area, as far as it can be known. Qt knows the
// frame once the window is on screen: the window manager's on X11 and
// Windows, or the title bar Qt draws itself on Wayland where the compositor
// wants it so (GNOME, weston). Where a Wayland compositor draws the title bar
// (sway, KDE), Qt never learns its size, nor where the compositor puts the
// window: room is kept for a title bar twice as tall as the desktop font's
// line, which holds the usual ones (sway's is 25 px at its default font),
// above the window and below it, since a compositor that centres the window
// by its client area (sway does) puts the title bar above the centred part.
QMargins WindowFit::expectedFrame() const
{
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!known.isNull() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return known;
    const int line = QFontMetrics(window.font()).height();
    const int titleBar = 2 * line;
    const int border = line / 4;
    return {border, titleBar, border, titleBar};
}

// The stored place and size hold wherever they fit. Otherwise the window
// moves up and left just enough, and shrinks only if it still cannot fit.
// The frame is known only once the window is on screen, so this runs once
// before showing and again when first exposed, each time from the first
// size: the client area gives up what the frame must.
void WindowFit::keepOnScreen()
{
    const QMargins frame = expectedFrame();
    const QRect wanted(window.pos(), firstClientSize.grownBy(frame));
    const QRect fitted = fittedInto(wanted, window.screen()->availableGeometry());
    const QSize client = fitted.size().shrunkBy(frame);
    if (client != window.size())
        window.resize(client);
    if (fitted.topLeft() != window.pos())
        window.move(fitted.topLeft());
}

// Once the window is on screen, the first Expose tells that the window
// manager has framed it; from then on the frame counts too.
void WindowFit::watchForFirstExpose()
{
    if (!frameChecked && window.windowHandle())
        window.windowHandle()->installEventFilter(this);
}

void WindowFit::checkFrameOnScreen()
{
    if (frameChecked || !window.windowHandle()->isExposed())
        return;
    frameChecked = true;
    window.windowHandle()->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &WindowFit::keepOnScreen, Qt::QueuedConnection);
}

bool WindowFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == &window)
        watchForFirstExpose();
    else if (event->type() == QEvent::Expose && watched == window.windowHandle())
        checkFrameOnScreen();
    return false;
}
