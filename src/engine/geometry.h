// The game's coordinates for any item: the origin in the parent's centre, y up, angles counter-clockwise.
//
// A move is a displacement on top of the place that the layout gives an item, so anchors and layouts keep working.
// Give a free-flying sprite `anchors.centerIn: parent`.
#pragma once

#include <QPointF>

class QQuickItem;

// How far the item is from its place in the layout.
QPointF offsetOf(QQuickItem* item);
void setOffset(QQuickItem* item, QPointF offset);

// The item's centre, seen from its parent's centre.
QPointF localPosition(QQuickItem* item);
void setLocalPosition(QQuickItem* item, QPointF position);

// The item's centre, seen from the centre of any other item.
QPointF positionIn(QQuickItem* item, QQuickItem* space);

// A point of `from` in the space of `to`, in Qt's coordinates, as QQuickItem::mapToItem gives it. Where nothing between
// them and the parent that they share is scaled, turned or transformed, the positions on the way are added up, which
// costs a fraction of Qt's mapping through the scene.
QPointF mapPoint(QQuickItem* from, QPointF point, QQuickItem* to);

// Converts a point in the item's Qt coordinates (top-left origin, y down) to the game's, and back.
QPointF fromQt(const QQuickItem* item, QPointF point);
QPointF toQt(const QQuickItem* item, QPointF point);
// The same about the item's centre in its Qt coordinates, read once for many points.
QPointF toQt(QPointF centre, QPointF point);

double angleOf(const QQuickItem* item);
void setAngle(QQuickItem* item, double degrees);

// Places an item by its position, or turns it, telling only the window that draws it. Qt's own setters tell the item's
// anchors, change listeners, bindings and connections of every move and turn, and the item itself through its
// geometry and change handlers: for the hundred or so sprites of a busy scene that nothing follows, that costs as much
// again as the moves. So the item must have none of those on its place or turn; a debug build checks what it can see
// of them on the item itself.
void moveUnfollowed(QQuickItem* item, QPointF position);
void turnUnfollowed(QQuickItem* item, double degrees);
// Both at once, which tells the window once.
void moveAndTurnUnfollowed(QQuickItem* item, QPointF position, double degrees);
// Sets the opacity, telling only the window: nothing may listen to the item's opacity, which a debug build checks.
void fadeUnfollowed(QQuickItem* item, double opacity);

// Scales an item, or shows or hides one, as Qt's setters do but for their signals, which nothing may hear: a hidden
// item is also not taken from any pointer's grab, so it must not be one that could be grabbed or read aloud, nor have
// children to hide with it. The value is written, the window told, and for a showing the item and its change listeners
// told as Qt tells them; a debug build checks what it can see of the rest.
void scaleUnfollowed(QQuickItem* item, double scale);
void showUnfollowed(QQuickItem* item, bool shown);

// Draws the item above its siblings; in a row or column this also makes it the last.
void bringToFront(QQuickItem* item);
