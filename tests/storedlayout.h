#pragma once

#include "ui_tform1.h"

#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStatusBar>

// The layout as the form stores it (tform1.ui, built by uic alone, with
// none of Velnoro's code), for the tests that check the window against it:
// a value changed in Qt Designer changes what they expect. Only
// tst_storedlayout compares these values with the numbers specified.
struct StoredLayout
{
    QSize windowSize;
    QPoint position;
    // The frame's client area inside the group box: its distance from the
    // group box's edges, caption included.
    QMargins frameMargins;
    int statusBarHeight = 0;
    int stripHeight = 0;
    // The notice, in the frame's client area.
    QRect notice;

    static const StoredLayout &read()
    {
        static const StoredLayout stored = [] {
            QMainWindow window;
            Ui::TForm1 ui;
            ui.setupUi(&window);
            StoredLayout layout;
            layout.windowSize = window.size();
            layout.position = window.property("storedPosition").toPoint();
            layout.frameMargins = ui.GroupBox1Layout->contentsMargins();
            layout.statusBarHeight = ui.StatusBar1->maximumHeight();
            layout.stripHeight = ui.Image1->sizeHint().height();
            layout.notice = ui.Label1->geometry().translated(-layout.frameMargins.left(),
                                                             -layout.frameMargins.top());
            return layout;
        }();
        return stored;
    }

    // Where things are at a window size, as the layout places them: the
    // frame takes what the status bar leaves, the picture strip the bottom
    // of the frame's client area and the text area the rest.
    QRect frame(QSize window) const
    {
        return {0, 0, window.width(), window.height() - statusBarHeight};
    }
    QSize clientArea(QSize window) const { return frame(window).size().shrunkBy(frameMargins); }
    QRect memo(QSize window) const
    {
        const QSize client = clientArea(window);
        return {0, 0, client.width(), client.height() - stripHeight};
    }
    QRect strip(QSize window) const
    {
        const QSize client = clientArea(window);
        return {0, client.height() - stripHeight, client.width(), stripHeight};
    }
    QRect statusBar(QSize window) const
    {
        return {0, window.height() - statusBarHeight, window.width(), statusBarHeight};
    }
    // The notice's place relative to the strip's corner, which it keeps.
    QPoint noticeOnStrip() const { return notice.topLeft() - strip(windowSize).topLeft(); }
};
