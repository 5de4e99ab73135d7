#include "busycommand.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

// X11 requests wait in a buffer until the event loop runs again; a long
// command would hold them back for as long as it runs.
void sendQueuedWindowSystemRequests()
{
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        xcb_flush(x11->connection());
#endif
}

// A closing menu lets go of the keyboard and then gives the focus back to
// the window. Taking the focus back costs a text area time in proportion to
// its longest paragraph (Qt lays the whole paragraph out again to find the
// caret): the release is sent first, so that the keys typed meanwhile go to
// the window, not to a menu that is gone.
class KeyboardReleaseSender : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            sendQueuedWindowSystemRequests();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void runBusy(const std::function<void()> &command)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    sendQueuedWindowSystemRequests();
    command();
    QGuiApplication::restoreOverrideCursor();
}

// A menu hides before its command runs, on the same call stack: the command
// follows this slot directly, and the cursor comes back once the event loop
// runs again, after the command (or in a dialog's own loop).
void makeCommandsBusy(QMenu &menu, QWidget &window)
{
    qApp->installEventFilter(new KeyboardReleaseSender(&menu));
    QObject::connect(&menu, &QMenu::aboutToHide, &window, [&window] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Drawn and sent now: the menu's place would otherwise keep its
        // picture for as long as the command runs.
        window.repaint();
        sendQueuedWindowSystemRequests();
        QTimer::singleShot(0, &window, [] { QGuiApplication::restoreOverrideCursor(); });
    });
}
