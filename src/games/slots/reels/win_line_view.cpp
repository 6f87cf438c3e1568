/*
 * Draws win lines through the resting centres of reel cells, and keeps each line's item and points
 * for reuse. A draw first compares the layer and the reels' places with those of the last draw and
 * drops the cached centres and points if they differ. It then checks the line's cells, brings the
 * line into view, and makes its points anew if what they came from has changed. WinLineView flips
 * the points to y down and writes them to the layout only when they or its height have changed.
 */
#include "games/slots/reels/win_line_view.h"

#include "engine/geometry.h"
#include "engine/layouts.h"
#include "games/slots/reels/reel_view.h"

#include <QColor>

namespace {

QMetaProperty propertyOf(const QObject* object, const char* name)
{
    // A missing object gives an invalid property, and so does a name that its type does not have.
    if (!object)
        return {};
    const QMetaObject* type = object->metaObject();
    return type->property(type->indexOfProperty(name));
}

} // namespace

const WinLineView::Parts& WinLineView::parts()
{
    // Looked up at the first need: componentComplete asks for them, but a call to setLook or
    // setLine may come sooner.
    if (!m_parts) {
        auto* stroke = findChild<QObject*>("stroke");
        auto* line = findChild<QObject*>("line");
        m_parts = Parts{findChild<QQuickItem*>("shape"),   stroke,
                        findChild<QObject*>("shadow"),     line,
                        propertyOf(stroke, "strokeColor"), propertyOf(line, "path")};
    }
    return *m_parts;
}

void WinLineView::componentComplete()
{
    Node::componentComplete();
    parts();
}

void WinLineView::setLook(int lineId)
{
    // The second remainder brings negative ids into range: 23 gives look 3, and -3 gives -3, then
    // 7.
    const int look = ((lineId % lookCount) + lookCount) % lookCount;
    // m_look starts at 0, so without m_isColoured a first line of look 0 would be taken for done
    // and left uncoloured.
    if (look == m_look && m_isColoured)
        return;
    const Parts& made = parts();
    if (made.stroke)
        made.colour.write(made.stroke, QColor(m_looks.value(look)));
    m_look = look;
    m_isColoured = true;
}

void WinLineView::setLine(int lineId, const QList<QPointF>& pointsYUp)
{
    setLook(lineId);
    // The height counts as well as the points, since the flip depends on it. The starting height
    // of -1 makes the first call write the paths.
    if (pointsYUp != m_points || m_drawnHeight != height()) {
        const Parts& made = parts();
        m_points = pointsYUp;
        m_drawnHeight = height();
        const QVariant path = QVariant::fromValue(drawn());
        // The property was looked up on the line part's type and is written to the shadow too, so
        // both parts must share that type.
        if (made.shadow)
            made.path.write(made.shadow, path);
        if (made.line)
            made.path.write(made.line, path);
        if (made.shape)
            made.shape->setVisible(isDrawn());
    }
}

QPolygonF WinLineView::drawn() const
{
    QPolygonF points;
    points.reserve(m_points.size());
    // In a height of 400 a point 100 up from the bottom is drawn at y 300.
    for (const QPointF& point : m_points)
        points << QPointF(point.x(), height() - point.y());
    return points;
}

namespace {

// Whether an item that can be seen lies above this one among its siblings.
bool isCovered(QQuickItem* item)
{
    const QList<QQuickItem*> siblings = item->parentItem() ? item->parentItem()->childItems() : QList<QQuickItem*>();
    // Among siblings of equal z the later ones are drawn on top, so the walk goes from the last
    // back to the item itself.
    for (qsizetype i = siblings.size() - 1; i >= 0 && siblings[i] != item; --i) {
        if (siblings[i]->opacity() > 0 && siblings[i]->isVisible()) // the lines put away are see-through
            return true;
    }
    return false;
}

} // namespace

// Where the cells of the reels come to rest, in the layer's space, each worked out once while the reels stay where they
// are: a reel still landing, or a cell that pulses, moves no line, and a line drawn again through the same cells keeps
// its paths.
class WinLineSet::Cells {
public:
    // Keeps references to the caller's reel list and to the set's centres, so it must not outlive
    // the call that makes it.
    Cells(QQuickItem* layer, const QList<ReelView*>& reels, QHash<std::pair<int, int>, QPointF>& centres)
        : m_layer(layer), m_reels(reels), m_centres(centres)
    {
    }

    int reelCount() const { return int(m_reels.size()); }
    SymbolView* cell(int reel, int row) const { return m_reels[reel] ? m_reels[reel]->cell(row) : nullptr; }
    // Where each reel stands in the layer, whose moves a line must follow.
    const QList<QPointF>& reelPlaces()
    {
        if (m_places.isEmpty()) {
            m_places.reserve(m_reels.size());
            for (ReelView* reel : m_reels)
                m_places << (reel ? mapPoint(reel, QPointF(), m_layer) : QPointF());
        }
        return m_places;
    }

    // The reel and its cell must exist: draw tests both through cell() before it asks for a
    // centre.
    QPointF restingCentre(int reel, int row)
    {
        const auto key = std::pair(reel, row);
        if (const auto known = m_centres.constFind(key); known != m_centres.cend())
            return *known;
        ReelView* onReel = m_reels[reel];
        SymbolView* symbol = onReel->cell(row);
        QQuickItem* holder = symbol->parentItem();
        const QPointF centre = symbol->position() + QPointF(symbol->width() / 2, symbol->height() / 2);
        // The body stands at y -lift, so adding the lift undoes it: a landing reel at lift -100
        // has its cells 100 too low, and -100 brings the point back up. The centre comes from the
        // cell's position and size, which its own scale does not change.
        const QPointF resting =
            holder ? mapPoint(onReel, mapPoint(holder, centre, onReel) + QPointF(0, onReel->lift()), m_layer)
                   : centreOf(symbol);
        m_centres.insert(key, resting);
        return resting;
    }
    QPointF centreOf(QQuickItem* item) const
    {
        return mapPoint(item, QPointF(item->width() / 2, item->height() / 2), m_layer);
    }

private:
    QQuickItem* m_layer;
    const QList<ReelView*>& m_reels;
    QHash<std::pair<int, int>, QPointF>& m_centres;
    QList<QPointF> m_places;
};

WinLineView* WinLineSet::lineFor(QQuickItem* layer, int lineId)
{
    QPointer<WinLineView>& line = m_lines[lineId];
    // A line is made anew when its item has been destroyed or belongs to another layer; in the
    // second case the old item is deleted too.
    if (!line || line->parentItem() != layer) {
        if (line)
            line->deleteLater();
        line = layouts::create<WinLineView>(layer);
        line->setOpacity(0);
        line->setLook(lineId);
        line->setSize(layer->size());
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
    // An id stands in the list once. Showing 5 when the list is 2, 5, 7 gives 2, 7, 5; an id that
    // is already last stays put.
    if (m_shown.isEmpty() || m_shown.last() != lineId) {
        m_shown.removeOne(lineId);
        m_shown.append(lineId);
    }
    line->setSize(layer->size());
    line->setOpacity(1);
    return line;
}

WinLineView* WinLineSet::draw(QQuickItem* layer, const QList<ReelView*>& reels, const LineResult& line,
                              QQuickItem* marker)
{
    Cells cells(layer, reels, m_centres);
    drawOn(layer, cells);
    return draw(layer, cells, line, marker);
}

void WinLineSet::drawAll(QQuickItem* layer, const QList<ReelView*>& reels, const QList<LineResult>& lines,
                         const std::function<QQuickItem*(const LineResult&)>& markerOf)
{
    Cells cells(layer, reels, m_centres);
    drawOn(layer, cells);
    for (const LineResult& line : lines)
        draw(layer, cells, line, markerOf(line));
}

void WinLineSet::drawOn(QQuickItem* layer, Cells& cells)
{
    // Compared before any line is drawn, since the cached points and centres hold only for this
    // layer, its size and the reels' places.
    Frame frame{layer, layer->size(), cells.reelPlaces()};
    if (frame == m_frame)
        return;
    m_frame = std::move(frame);
    m_drawn.clear();
    m_centres.clear();
}

WinLineView* WinLineSet::draw(QQuickItem* layer, Cells& cells, const LineResult& line, QQuickItem* marker)
{
    if (line.lineId < 0 || line.items.size() != cells.reelCount())
        return nullptr;
    // Tested before show, so that a line that is turned down does not come into view without
    // points.
    for (int reel = 0; reel < cells.reelCount(); ++reel) {
        if (!cells.cell(reel, line.items[reel]))
            return nullptr;
    }
    WinLineView* render = show(layer, line.lineId);
    const QPointF at = render->position();
    Drawn& drawn = m_drawn[line.lineId];
    if (!drawn.isFor(at, line.items, marker)) {
        // The line lies at its place in the layer, at the layer's size.
        const auto yUp = [render, at](QPointF inLayer) {
            // With the line at (20, 10) and a height of 300, the layer's point (120, 80) becomes
            // (100, 70), then (100, 230) with y up.
            const QPointF local = inLayer - at;
            return QPointF(local.x(), render->height() - local.y());
        };
        const bool isLeft = marker && marker->property("isLeft").toBool();
        QList<QPointF> points;
        points.reserve(cells.reelCount() + 1);
        if (marker && isLeft)
            points << yUp(cells.centreOf(marker));
        for (int reel = 0; reel < cells.reelCount(); ++reel)
            points << yUp(cells.restingCentre(reel, line.items[reel]));
        if (marker && !isLeft)
            points << yUp(cells.centreOf(marker));
        // The marker's pointer turns null when the marker is destroyed. The separate flag keeps
        // such a line from passing for one drawn without a marker.
        drawn = Drawn{at, line.items, marker, marker != nullptr, std::move(points)};
    }
    render->setLine(line.lineId, drawn.points);
    return render;
}

void WinLineSet::hide(WinLineView* line)
{
    if (!line)
        return;
    // Searched by item rather than by id, among the lines shown; a line that is not among them is
    // left as it is.
    for (qsizetype at = 0; at < m_shown.size(); ++at) {
        if (m_lines.value(m_shown[at]) == line) {
            m_shown.removeAt(at);
            line->setOpacity(0);
            return;
        }
    }
}

void WinLineSet::hideAll()
{
    for (const int lineId : std::exchange(m_shown, {})) {
        if (WinLineView* line = m_lines.value(lineId))
            line->setOpacity(0);
    }
}
