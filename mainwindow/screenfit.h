#pragma once

#include <QRect>

// Where a window, frame included, goes so that all of it is within the
// available area: unchanged if it fits; otherwise moved up and left (or down
// and right) just enough, and made smaller only where it is larger than the
// area itself. An empty area leaves the window as it is.
QRect fittedInto(QRect window, const QRect &available);
