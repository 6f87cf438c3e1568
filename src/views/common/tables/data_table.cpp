#include "views/common/tables/data_table.h"

#include "ui/theme_color.h"

void DataTable::setHeads(const QList<ColumnHead>& heads)
{
    constexpr int headingSize = 20;
    lines->DespawnAll();
    m_heads = heads;
    QList<ColumnHead> headings = heads;
    for (ColumnHead& heading : headings)
        heading.name = "heading";
    const auto cellAt = [heads](int, int column) {
        return Cell{.text = heads[column].title, .color = themeColor("muted"), .size = headingSize, .bold = true};
    };
    header->bind(std::make_shared<TableContent>(TableContent{headings, {1, cellAt}}), 0);
}

void DataTable::showLoading()
{
    lines->DespawnAll();
    lines->showLoading();
}

void DataTable::showRows(const TableRows& rows)
{
    lines->DespawnAll();
    lines.add(QList<TableLine>(rows.count, std::make_shared<TableContent>(TableContent{m_heads, rows})));
}

void DataTable::showFailed()
{
    lines->DespawnAll();
    lines->showFailed();
}
