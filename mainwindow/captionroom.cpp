#include "captionroom.h"

#include <QEvent>
#include <QGroupBox>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

CaptionRoom::CaptionRoom(QGroupBox &frame)
    : QObject(&frame), frame(frame), storedClientMargins(frame.layout()->contentsMargins())
{
    fitClientArea();
    frame.installEventFilter(this);
}

// The group box keeps no more of its style's reserve than the stored margins
// allow, and the layout gets the rest of them.
void CaptionRoom::fitClientArea()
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
int CaptionRoom::captionBottom() const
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

bool CaptionRoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &frame && event->type() == QEvent::ContentsRectChange)
        fitClientArea();
    return false;
}

QRect clientAreaOf(const QGroupBox &frame)
{
    return frame.contentsRect().marginsRemoved(frame.layout()->contentsMargins());
}
