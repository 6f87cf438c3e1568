#include "games/slots/reels/win_line_view.h"

#include "engine/geometry.h"
#include "engine/layouts.h"

void WinLineView::setLine(int lineId, const QList<QPointF>& pointsYUp)
{
    const int look = ((lineId % lookCount) + lookCount) % lookCount;
    if (look == m_look && pointsYUp == m_points && m_drawnHeight == height())
        return;
    m_look = look;
    m_points = pointsYUp;
    m_drawnHeight = height();
    emit pointsChanged();
}

QPolygonF WinLineView::drawn() const
{
    QPolygonF points;
    for (const QPointF& point : m_points)
        points << QPointF(point.x(), height() - point.y());
    return points;
}

QPointF WinLineView::yUp(QQuickItem* line, QQuickItem* item, QPointF point)
{
    const QPointF local = item->mapToItem(line, point);
    return {local.x(), line->height() - local.y()};
}

WinLineView* WinLineSet::show(QQuickItem* layer, int lineId)
{
    QPointer<WinLineView>& line = m_lines[lineId];
    if (!line || line->parentItem() != layer) {
        if (line)
            line->deleteLater();
        line = layouts::create<WinLineView>(layer);
    } else {
        bringToFront(line);
    }
    m_shown.removeAll(line);
    m_shown.append(line);
    line->setSize(layer->size());
    line->setOpacity(1);
    return line;
}

void WinLineSet::hide(WinLineView* line)
{
    if (line && m_shown.removeAll(line) > 0)
        line->setOpacity(0);
}

void WinLineSet::hideAll()
{
    for (const QPointer<WinLineView>& line : std::exchange(m_shown, {})) {
        if (line)
            line->setOpacity(0);
    }
}
