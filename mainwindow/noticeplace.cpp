#include "noticeplace.h"

#include "captionroom.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>

#include <algorithm>

NoticePlace::NoticePlace(QMainWindow &window, QGroupBox &frame, QLabel &strip, QLabel &notice)
    : QObject(&notice), window(window), frame(frame), strip(strip), notice(notice),
      storedClientMargins(frame.layout()->contentsMargins())
{
    placeOnTheStrip = storedPlaceOnStrip();
    // uic creates the frame's free children before those in its layout; the
    // notice is drawn above the picture strip it stands on.
    notice.raise();
    // At a font larger than the stored one the notice grows to what its text
    // needs; at the stored font the stored size holds.
    notice.resize(notice.size().expandedTo(notice.sizeHint()));
    strip.installEventFilter(this);
}

// The notice stands where the form draws it, relative to the strip. That
// place is measured at the form's own size with the frame's stored margins
// alone, before a style or a font has moved anything.
QPoint NoticePlace::storedPlaceOnStrip()
{
    const QMargins styleReserve = frame.contentsMargins();
    frame.setContentsMargins(QMargins());
    window.layout()->activate();
    frame.layout()->activate();
    const QPoint place = notice.pos() - strip.pos();
    frame.setContentsMargins(styleReserve);
    return place;
}

void NoticePlace::widenWindowToShowIt()
{
    const int noticeRight = storedClientMargins.left() + placeOnTheStrip.x() + notice.width() +
        storedClientMargins.right();
    const int captionRight = frame.minimumSizeHint().width();
    window.resize(window.size().expandedTo({std::max(noticeRight, captionRight), window.height()}));
}

// The notice belongs to the picture strip: it keeps its place on the strip,
// which the layout moves down as the window grows, instead of staying where
// the text area would then cover it. Like any child of the frame it is cut
// off at the frame's client area, and hidden once it falls outside.
void NoticePlace::placeOnStrip()
{
    notice.move(strip.pos() + placeOnTheStrip);
    const QRect shown = clientAreaOf(frame).intersected(notice.geometry());
    notice.setVisible(!shown.isEmpty());
    if (!shown.isEmpty())
        notice.setMask(shown.translated(-notice.pos()));
}

bool NoticePlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &strip && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeOnStrip();
    return false;
}
