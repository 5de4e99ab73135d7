#include "formlayout.h"

#include "screenfit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWindow>

#include <algorithm>

FormLayout::FormLayout(QMainWindow &window, QGroupBox &frame, QLabel &strip, QLabel &notice)
    : QObject(&window), window(window), frame(frame), strip(strip), notice(notice)
{
    storedClientMargins = frame.layout()->contentsMargins();
    noticeOnStrip = storedPlaceOnStrip();
    // uic creates the frame's free children before those in its layout; the
    // notice is drawn above the picture strip it stands on.
    notice.raise();

    fitFrameClientArea();
    giveNoticeTheRoomItNeeds();
    window.resize(window.size().expandedTo(sizeShowingNotice()));
    firstClientSize = window.size();
    placeAtStoredPosition();
    keepOnScreen();

    window.installEventFilter(this);
    frame.installEventFilter(this);
    strip.installEventFilter(this);
}

// The notice stands where the form draws it, relative to the strip. That
// place is measured at the form's own size with the frame's stored margins
// alone, before a style or a font has moved anything.
QPoint FormLayout::storedPlaceOnStrip()
{
    const QMargins styleReserve = frame.contentsMargins();
    frame.setContentsMargins(QMargins());
    window.layout()->activate();
    frame.layout()->activate();
    const QPoint place = notice.pos() - strip.pos();
    frame.setContentsMargins(styleReserve);
    return place;
}

// The style reserves room for the group box's border and caption, and the
// layout's margins come on top of that. To keep the client area where the
// form puts it whatever the style, the group box keeps no more of its
// reserve than the stored margins allow, and the layout gets the rest of
// them. Only a caption taller than the stored top margin pushes the client
// area down, by just what its font needs.
void FormLayout::fitFrameClientArea()
{
    const QMargins reserved = frame.contentsMargins();
    const QMargins &stored = storedClientMargins;
    const int captionRoom = std::max(stored.top(), captionBottom());
    const QMargins kept(
        std::min(reserved.left(), stored.left()), std::min(reserved.top(), captionRoom),
        std::min(reserved.right(), stored.right()), std::min(reserved.bottom(), stored.bottom()));
    const QMargins wanted(stored.left(), captionRoom, stored.right(), stored.bottom());
    // Comes back here once through ContentsRectChange, and then finds nothing to change.
    frame.setContentsMargins(kept);
    frame.layout()->setContentsMargins(wanted - kept);
}

// Where the frame's caption ends, as the style draws it.
int FormLayout::captionBottom() const
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, &frame);
    return caption.bottom() + 1;
}

QRect FormLayout::frameClientArea() const
{
    return frame.contentsRect().marginsRemoved(frame.layout()->contentsMargins());
}

// At a font larger than the stored one the notice grows to what its text
// needs; at the stored font the stored size holds.
void FormLayout::giveNoticeTheRoomItNeeds()
{
    notice.resize(notice.size().expandedTo(notice.sizeHint()));
}

// The window's first size: wide enough for the frame's caption and for the
// notice at its place on the strip, and never narrower than stored.
QSize FormLayout::sizeShowingNotice() const
{
    const int noticeRight = storedClientMargins.left() + noticeOnStrip.x() + notice.width() +
        storedClientMargins.right();
    const int captionRight = frame.minimumSizeHint().width();
    return {std::max(noticeRight, captionRight), window.height()};
}

void FormLayout::placeAtStoredPosition()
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
QMargins FormLayout::expectedFrame() const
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

// The whole window, frame included, stays on the screen's available area:
// the stored place and size hold wherever they fit. Otherwise the window
// moves up and left just enough, and shrinks only if it still cannot fit.
// The frame is known only once the window is on screen, so this runs once
// before showing and again when first exposed, each time from the first
// size: the client area gives up what the frame must.
void FormLayout::keepOnScreen()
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

// The notice belongs to the picture strip: it keeps its place on the strip,
// which the layout moves down as the window grows, instead of staying where
// the text area would then cover it. Like any child of the frame it is cut
// off at the frame's client area, and hidden once it falls outside.
void FormLayout::placeNoticeOnStrip()
{
    notice.move(strip.pos() + noticeOnStrip);
    const QRect shown = frameClientArea().intersected(notice.geometry());
    notice.setVisible(!shown.isEmpty());
    if (!shown.isEmpty())
        notice.setMask(shown.translated(-notice.pos()));
}

// Once the window is on screen, the first Expose tells that the window
// manager has framed it; from then on the frame counts too.
void FormLayout::watchForFirstExpose()
{
    if (!frameChecked && window.windowHandle())
        window.windowHandle()->installEventFilter(this);
}

void FormLayout::checkFrameOnScreen()
{
    if (frameChecked || !window.windowHandle()->isExposed())
        return;
    frameChecked = true;
    window.windowHandle()->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &FormLayout::keepOnScreen, Qt::QueuedConnection);
}

bool FormLayout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &window)
            watchForFirstExpose();
        break;
    case QEvent::Expose:
        if (watched == window.windowHandle())
            checkFrameOnScreen();
        break;
    case QEvent::ContentsRectChange:
        if (watched == &frame)
            fitFrameClientArea();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == &strip)
            placeNoticeOnStrip();
        break;
    default:
        break;
    }
    return false;
}
