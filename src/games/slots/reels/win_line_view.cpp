#include "games/slots/reels/win_line_view.h"

#include "engine/geometry.h"
#include "engine/layouts.h"
#include "games/slots/reels/reel_view.h"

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

WinLineView* WinLineSet::lineFor(QQuickItem* layer, int lineId)
{
    QPointer<WinLineView>& line = m_lines[lineId];
    if (!line || line->parentItem() != layer) {
        if (line)
            line->deleteLater();
        line = layouts::create<WinLineView>(layer);
        line->setOpacity(0);
    }
    return line;
}

void WinLineSet::prepare(QQuickItem* layer, int count)
{
    for (int lineId = 0; lineId < count; ++lineId)
        lineFor(layer, lineId);
}

WinLineView* WinLineSet::show(QQuickItem* layer, int lineId)
{
    WinLineView* line = lineFor(layer, lineId);
    bringToFront(line);
    m_shown.removeAll(line);
    m_shown.append(line);
    line->setSize(layer->size());
    line->setOpacity(1);
    return line;
}

WinLineView* WinLineSet::draw(QQuickItem* layer, const QList<ReelView*>& reels, const LineResult& line,
                              QQuickItem* marker)
{
    if (line.lineId < 0 || line.items.size() != reels.size())
        return nullptr;
    QList<SymbolView*> cells;
    for (int reel = 0; reel < reels.size(); ++reel) {
        SymbolView* cell = reels[reel] ? reels[reel]->cell(line.items[reel]) : nullptr;
        if (!cell)
            return nullptr;
        cells << cell;
    }
    WinLineView* render = show(layer, line.lineId);
    const auto centreOf = [render](QQuickItem* item) {
        return WinLineView::yUp(render, item, {item->width() / 2, item->height() / 2});
    };
    // Where the cell's centre is once its reel is at rest: a reel still landing, or a cell that pulses, moves no line,
    // and a line drawn again through the same cells keeps its paths.
    const auto restingCentreOf = [&](ReelView* reel, SymbolView* cell) {
        QQuickItem* holder = cell->parentItem();
        if (!holder)
            return centreOf(cell);
        const QPointF centre = cell->position() + QPointF(cell->width() / 2, cell->height() / 2);
        return WinLineView::yUp(render, reel, holder->mapToItem(reel, centre) + QPointF(0, reel->lift()));
    };
    const bool isLeft = marker && marker->property("isLeft").toBool();
    QList<QPointF> points;
    if (marker && isLeft)
        points << centreOf(marker);
    for (int reel = 0; reel < reels.size(); ++reel)
        points << restingCentreOf(reels[reel], cells[reel]);
    if (marker && !isLeft)
        points << centreOf(marker);
    render->setLine(line.lineId, points);
    return render;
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
