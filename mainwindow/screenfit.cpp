/*
 * Shrinks a rectangle to the area's size where needed, then pushes it inside.
 */
#include "screenfit.h"

QRect fittedInto(QRect window, const QRect &available)
{
    if (available.isEmpty() || available.contains(window))
        return window;
    window.setSize(window.size().boundedTo(available.size()));
    // On an area from 0 to 999, a window 300 wide at 900 moves to 700.
    if (window.right() > available.right())
        window.moveRight(available.right());
    if (window.bottom() > available.bottom())
        window.moveBottom(available.bottom());
    if (window.left() < available.left())
        window.moveLeft(available.left());
    if (window.top() < available.top())
        window.moveTop(available.top());
    return window;
}
