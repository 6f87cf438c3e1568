// Draws the road of mini Xoc Dia and its six counters.
#pragma once

#include "engine/pool.h"
#include "engine/widgets/label.h"
#include "games/xdm/xdm_road_cell.h"

class XdmRoadView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    XdmRoad& road() { return m_road; }
    void draw();

private:
    Ref<> grid{this, "roadGrid"};
    Refs<Label> counters{this, "roadCount"};
    Pool<XdmRoadCell> cells;
    XdmRoad m_road;
};
