/*
 * Takes over a road cell's values and places it by column and row.
 */
#include "games/xdm/xdm_road_cell.h"

void XdmRoadCell::setUp(const XdmRoad::Cell& cell)
{
    m_isEven = cell.isEven;
    m_number = cell.number;
    emit changed();
    setPosition({cell.col * size, cell.row * size});
}
