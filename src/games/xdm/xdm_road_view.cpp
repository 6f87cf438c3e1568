/*
 * Redraws the whole road from pooled cells, then writes as many counters as there are labels.
 */
#include "games/xdm/xdm_road_view.h"

void XdmRoadView::draw()
{
    cells.despawnAll();
    for (const XdmRoad::Cell& cell : m_road.cells())
        cells.spawn(grid)->setUp(cell);
    for (int i = 0; i < counters.size() && i < int(m_road.values().size()); ++i)
        counters[i]->setText(QString::number(m_road.values()[i]));
}
