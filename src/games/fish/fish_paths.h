// The swim paths: waypoints in world units, from the sea's centre, in the order of travel. They start and end beyond
// the edges of the sea, which is 17.78 by 10.
#pragma once

#include <QList>
#include <QPointF>

#include <memory>

class CatmullRom;

namespace fish {

const QList<QList<QPointF>>& swimPaths();
// The curve through that path's waypoints, in pixels, measured once for every fish that takes it.
std::shared_ptr<const CatmullRom> swimCurve(int path);

} // namespace fish
