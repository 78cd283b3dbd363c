// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the pointer is, to the device pixel. On a dense screen a logical pixel is drawn over
// several device pixels, and a position between two logical pixels lies on the one drawn there:
// it is truncated to it. Qt hands widgets, and gives for the cursor, positions rounded to whole
// logical pixels, which can name the next pixel; only the window system's event to a window
// keeps the exact position, so that is kept here for the whole program, as the pointer is one.

#include <QPoint>
#include <QPointF>

class QMouseEvent;
class QWidget;

namespace tarvine::ui {

// From now on, the exact position of every mouse event is kept.
void TrackPointer();

// The cursor's global position: the exact one the last mouse event gave while the cursor is
// still where that event put it, otherwise the whole logical pixels the system gives.
QPointF PointerGlobal();

// The logical pixel, in the receiver's coordinates, that covers the position of its mouse event.
QPoint PointerAt(const QWidget& receiver, const QMouseEvent& event);

// The logical pixel whose device pixels hold the position.
QPoint CoveringPixel(QPointF at);

}  // namespace tarvine::ui
