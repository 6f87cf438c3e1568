// One row of a DataTable, or its headings.
#pragma once

#include "engine/pool.h"
#include "views/common/tables/table_cell_view.h"

struct TableContent {
    QList<ColumnHead> heads;
    TableRows rows;
};

// Every line of a table is its whole content; the index picks the row.
using TableLine = std::shared_ptr<const TableContent>;

class TableRowView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isOdd MEMBER m_isOdd NOTIFY bound)

public:
    void bind(const TableLine& line, int index);

signals:
    void bound();

private:
    Ref<> cells{this, "cells"};
    Pool<TableCellView> m_cells;
    bool m_isOdd = false;
};
