#include "views/common/tables/table_cell_view.h"

#include "ui/theme_color.h"

void TableCellView::onCreated()
{
    connect(touchArea, &Control::pressedChanged, this, [this] { m_cell.onPress(touchArea->isPressed()); });
}

void TableCellView::show(Cell cell, const ColumnHead& head, double start, double share)
{
    m_cell = std::move(cell);
    m_name = head.name;
    m_align = head.align;
    m_start = start;
    m_share = share;
    if (m_cell.values.isEmpty())
        label->setText(m_cell.text);
    else
        label->showMarkup(m_cell.text, m_cell.values);
    label->setColor(m_cell.color.isValid() ? m_cell.color : themeColor("text"));
    touchArea->setVisible(bool(m_cell.onPress));
    emit changed();
}
