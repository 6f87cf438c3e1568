// Headings above rows that scroll, with a loading, an empty and a failed look. Views use it through Table or WebTable.
#pragma once

#include "ui/lists/content_management.h"
#include "views/common/tables/table_row_view.h"

class DataTable : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each removes the rows that are showing.
    void setHeads(const QList<ColumnHead>& heads);
    void showLoading();
    void showRows(const TableRows& rows);
    void showFailed();

    // The failed look has a retry button while this has a listener.
    Event<>& onRetry() { return lines->OnLoadData; }

private:
    Ref<TableRowView> header{this, "header"};
    ScrollableView<TableLine, TableRowView> lines{this, "tableRows"};
    QList<ColumnHead> m_heads;
};
