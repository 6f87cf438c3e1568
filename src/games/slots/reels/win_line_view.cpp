#include "games/slots/reels/win_line_view.h"

void WinLineView::setLine(int lineId, const QList<QPointF>& pointsYUp)
{
    m_look = ((lineId % lookCount) + lookCount) % lookCount;
    m_points = pointsYUp;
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
