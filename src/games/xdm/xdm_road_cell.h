// One cell of the road: even or odd, and the number of coins that it shows.
#pragma once

#include "engine/node.h"
#include "games/xdm/xdm_road.h"

class XdmRoadCell : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEven MEMBER m_isEven NOTIFY changed)
    Q_PROPERTY(int number MEMBER m_number NOTIFY changed)
    Q_PROPERTY(double cellSize READ cellSize CONSTANT)

public:
    static constexpr double size = 24;

    static double cellSize() { return size; }

    void setUp(const XdmRoad::Cell& cell);

signals:
    void changed();

private:
    bool m_isEven = true;
    int m_number = 0;
};
