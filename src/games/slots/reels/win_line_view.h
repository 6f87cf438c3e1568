// A win line: a polyline through points given in the line's own space, y up as the design measures it, in one of ten
// looks. The machines keep one for each line id in a WinLineSet.
#pragma once

#include "engine/node.h"
#include "network/slo_bonus.h"

#include <QHash>
#include <QPointer>
#include <QPolygonF>
#include <QVariant>

class WinLineView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // Points as the layout draws them: y down, in the item's own space. A polygon goes to the path as it is, where a
    // list of variants would be turned into a script array and back for each of its paths.
    Q_PROPERTY(QVariant drawn READ drawnPath NOTIFY pointsChanged)
    Q_PROPERTY(bool isDrawn READ isDrawn NOTIFY pointsChanged)
    Q_PROPERTY(int look READ look NOTIFY pointsChanged)

public:
    static constexpr int lookCount = 10;

    // `look` is the line's id; its look is id mod 10.
    void setLine(int lineId, const QList<QPointF>& pointsYUp);
    const QList<QPointF>& points() const { return m_points; }
    QPolygonF drawn() const;
    QVariant drawnPath() const { return QVariant::fromValue(drawn()); }
    bool isDrawn() const { return m_points.size() >= 2; }
    int look() const { return m_look; }

signals:
    void pointsChanged();

private:
    QList<QPointF> m_points;
    int m_look = 0;
    double m_drawnHeight = -1; // the drawn points are flipped in this height
};

class ReelView;

// The win lines of one layer, one kept for each line id. A line put away is hidden by its opacity: a path made visible
// again, or given other points, is built anew, and a line drawn again through the same cells keeps what was built.
// A line shown comes above the lines shown before it; it is moved in the layer's order only when one that can be seen
// lies above it.
class WinLineSet {
public:
    // Makes the lines of ids 0 to count - 1 ahead, hidden, so that the first win of a line makes nothing in its frame.
    void prepare(QQuickItem* layer, int count);
    // The line for this id, shown above the others and sized to the layer; its points are for the caller to set.
    WinLineView* show(QQuickItem* layer, int lineId);
    // The line through the centres of the cells that it names, one on each reel, and through its marker if it has
    // one: before the first reel when the marker's "isLeft" is set, else after the last. A line whose items do not
    // name a cell of every reel is not drawn, and gives null.
    WinLineView* draw(QQuickItem* layer, const QList<ReelView*>& reels, const LineResult& line,
                      QQuickItem* marker = nullptr);
    // The same for several lines in their order, with the cells' places worked out once for them all. `markerOf` gives
    // a line's marker, or null.
    void drawAll(QQuickItem* layer, const QList<ReelView*>& reels, const QList<LineResult>& lines,
                 const std::function<QQuickItem*(const LineResult&)>& markerOf);
    void hide(WinLineView* line);
    void hideAll();

private:
    class Cells;
    // The points of a line as last drawn, and what they were made from: the cells of a machine lie still once it is
    // laid out, so a line through the same cells and marker, with the reels where they were in a layer of the same
    // size, is drawn again through the same points without mapping a cell.
    struct Drawn {
        QPointer<QQuickItem> layer;
        QSizeF layerSize;
        QPointF at;
        QList<int> items;
        QList<QPointF> reelsAt;
        QPointer<QQuickItem> marker;
        bool hasMarker = false;
        QList<QPointF> points;

        bool operator==(const Drawn& other) const
        {
            return layer == other.layer && layerSize == other.layerSize && at == other.at && items == other.items &&
                   reelsAt == other.reelsAt && marker == other.marker && hasMarker == other.hasMarker;
        }
    };
    WinLineView* lineFor(QQuickItem* layer, int lineId);
    WinLineView* draw(QQuickItem* layer, Cells& cells, const LineResult& line, QQuickItem* marker);

    QHash<int, QPointer<WinLineView>> m_lines;
    QList<QPointer<WinLineView>> m_shown;
    QHash<int, Drawn> m_drawn;
};
