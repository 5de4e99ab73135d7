#pragma once

#include <QMargins>
#include <QObject>

class QGroupBox;
class QRect;

// The frame's caption keeps its room at a font larger than the stored one.
// The style reserves room for the group box's border and caption, and the
// layout's margins come on top of that; the client area stays where the form
// puts it whatever the style, and only a caption taller than the stored top
// margin pushes it down, by just what its font needs. Owned by the frame.
class CaptionRoom : public QObject
{
public:
    explicit CaptionRoom(QGroupBox &frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitClientArea();
    int captionBottom() const;

    QGroupBox &frame;
    // The frame's client area as the form stores it: its distance from the
    // group box's outer edges, caption included.
    QMargins storedClientMargins;
};

// The frame's client area, where the stored layout measures from.
QRect clientAreaOf(const QGroupBox &frame);
