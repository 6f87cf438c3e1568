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

namespace {

// Whether an item that can be seen lies above this one among its siblings.
bool isCovered(QQuickItem* item)
{
    const QList<QQuickItem*> siblings = item->parentItem() ? item->parentItem()->childItems() : QList<QQuickItem*>();
    for (qsizetype i = siblings.size() - 1; i >= 0 && siblings[i] != item; --i) {
        if (siblings[i]->isVisible() && siblings[i]->opacity() > 0)
            return true;
    }
    return false;
}

} // namespace

// Where the cells of the reels come to rest, in the layer's space, each worked out once: a reel still landing, or a
// cell that pulses, moves no line, and a line drawn again through the same cells keeps its paths.
class WinLineSet::Cells {
public:
    Cells(QQuickItem* layer, const QList<ReelView*>& reels) : m_layer(layer), m_reels(reels) {}

    int reelCount() const { return int(m_reels.size()); }
    SymbolView* cell(int reel, int row) const { return m_reels[reel] ? m_reels[reel]->cell(row) : nullptr; }
    // Where each reel stands in the layer, whose moves a line must follow.
    const QList<QPointF>& reelPlaces()
    {
        if (m_places.isEmpty()) {
            for (const ReelView* reel : m_reels)
                m_places << (reel ? reel->mapToItem(m_layer, QPointF()) : QPointF());
        }
        return m_places;
    }

    QPointF restingCentre(int reel, int row)
    {
        const auto key = std::pair(reel, row);
        if (const auto known = m_centres.constFind(key); known != m_centres.cend())
            return *known;
        ReelView* onReel = m_reels[reel];
        SymbolView* symbol = onReel->cell(row);
        QQuickItem* holder = symbol->parentItem();
        const QPointF centre = symbol->position() + QPointF(symbol->width() / 2, symbol->height() / 2);
        const QPointF resting =
            holder ? onReel->mapToItem(m_layer, holder->mapToItem(onReel, centre) + QPointF(0, onReel->lift()))
                   : centreOf(symbol);
        m_centres.insert(key, resting);
        return resting;
    }
    QPointF centreOf(QQuickItem* item) const
    {
        return item->mapToItem(m_layer, QPointF(item->width() / 2, item->height() / 2));
    }

private:
    QQuickItem* m_layer;
    const QList<ReelView*>& m_reels;
    QHash<std::pair<int, int>, QPointF> m_centres;
    QList<QPointF> m_places;
};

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
    if (isCovered(line))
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
    Cells cells(layer, reels);
    return draw(layer, cells, line, marker);
}

void WinLineSet::drawAll(QQuickItem* layer, const QList<ReelView*>& reels, const QList<LineResult>& lines,
                         const std::function<QQuickItem*(const LineResult&)>& markerOf)
{
    Cells cells(layer, reels);
    for (const LineResult& line : lines)
        draw(layer, cells, line, markerOf(line));
}

WinLineView* WinLineSet::draw(QQuickItem* layer, Cells& cells, const LineResult& line, QQuickItem* marker)
{
    if (line.lineId < 0 || line.items.size() != cells.reelCount())
        return nullptr;
    for (int reel = 0; reel < cells.reelCount(); ++reel) {
        if (!cells.cell(reel, line.items[reel]))
            return nullptr;
    }
    WinLineView* render = show(layer, line.lineId);
    Drawn made{layer, layer->size(), render->position(), line.items, cells.reelPlaces(), marker, marker != nullptr, {}};
    Drawn& drawn = m_drawn[line.lineId];
    if (!(drawn == made)) {
        // The line lies at its place in the layer, at the layer's size.
        const auto yUp = [render](QPointF inLayer) {
            const QPointF local = inLayer - render->position();
            return QPointF(local.x(), render->height() - local.y());
        };
        const bool isLeft = marker && marker->property("isLeft").toBool();
        QList<QPointF> points;
        if (marker && isLeft)
            points << yUp(cells.centreOf(marker));
        for (int reel = 0; reel < cells.reelCount(); ++reel)
            points << yUp(cells.restingCentre(reel, line.items[reel]));
        if (marker && !isLeft)
            points << yUp(cells.centreOf(marker));
        made.points = std::move(points);
        drawn = std::move(made);
    }
    render->setLine(line.lineId, drawn.points);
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
