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

// Converts a point in the item's Qt coordinates (top-left origin, y down) to the game's, and back.
QPointF fromQt(const QQuickItem* item, QPointF point);
QPointF toQt(const QQuickItem* item, QPointF point);

double angleOf(const QQuickItem* item);
void setAngle(QQuickItem* item, double degrees);

// Draws the item above its siblings; in a row or column this also makes it the last.
void bringToFront(QQuickItem* item);
