// The swim paths: waypoints in world units, from the sea's centre, in the order of travel. They start and end beyond
// the edges of the sea, which is 17.78 by 10.
#pragma once

#include <QList>
#include <QPointF>

namespace fish {

const QList<QList<QPointF>>& swimPaths();

} // namespace fish
