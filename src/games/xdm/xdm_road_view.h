// Draws the road of mini Xoc Dia and its six counters.
#pragma once

#include "engine/pool.h"
#include "engine/widgets/label.h"
#include "games/xdm/xdm_road_cell.h"

class XdmRoadView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The road's shape, for its frame: as many columns of as many cells as it keeps, each of the cells' size.
    Q_PROPERTY(double cellSize READ cellSize CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(int cellsInColumn READ cellsInColumn CONSTANT)

public:
    static double cellSize() { return XdmRoadCell::size; }
    static int columns() { return XdmRoad::maxCol; }
    static int cellsInColumn() { return XdmRoad::maxItemInCol; }

    XdmRoad& road() { return m_road; }
    void draw();

private:
    Ref<> grid{this, "roadGrid"};
    Refs<Label> counters{this, "roadCount"};
    Pool<XdmRoadCell> cells;
    XdmRoad m_road;
};
