#include "views/common/tables/table_row_view.h"

void TableRowView::bind(const TableLine& line, int index)
{
    double totalWeight = 0;
    for (const ColumnHead& head : line->heads)
        totalWeight += head.weight;

    m_cells.despawnAll();
    double start = 0;
    for (int column = 0; column < line->heads.size(); ++column) {
        const ColumnHead& head = line->heads[column];
        const double share = head.weight / totalWeight;
        m_cells.spawn(cells)->show(line->rows.cellAt(index, column), head, start, share);
        start += share;
    }
    m_isOdd = index % 2 == 1;
    emit bound();
}
