#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QGroupBox;
class QLabel;
class QMainWindow;

// The notice is never cut: it gets the size its text needs, the window's
// first size makes room for it, and it keeps its place on the picture strip
// as the window grows, clipped at the frame's client area like any child.
// Owned by the notice.
class NoticePlace : public QObject
{
public:
    // Measures the notice's place against the frame's stored margins: make it
    // before the caption's room changes them.
    NoticePlace(QMainWindow &window, QGroupBox &frame, QLabel &strip, QLabel &notice);

    // The window's first size: wide enough for the frame's caption and for the
    // notice at its place on the strip, and never narrower than stored.
    void widenWindowToShowIt();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint storedPlaceOnStrip();
    void placeOnStrip();

    QMainWindow &window;
    QGroupBox &frame;
    QLabel &strip;
    QLabel &notice;
    QMargins storedClientMargins;
    // Where the notice stands relative to the strip's top-left corner.
    QPoint placeOnTheStrip;
};
