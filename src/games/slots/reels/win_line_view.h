// A win line: a polyline through points given in the line's own space, y up as the design measures it, in one of ten
// looks. The machines keep one for each line id in a WinLineSet.
#pragma once

#include "engine/node.h"
#include "network/slo_bonus.h"

#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QPointer>
#include <QPolygonF>
#include <QStringList>

#include <optional>

class WinLineView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The colour of each look, as the layout gives them.
    Q_PROPERTY(QStringList looks MEMBER m_looks)

public:
    static constexpr int lookCount = 10;

    // `look` is the line's id; its look is id mod 10.
    void setLine(int lineId, const QList<QPointF>& pointsYUp);
    // Colours the line for its id, as setLine does, so that a line made ahead is coloured before it is drawn.
    void setLook(int lineId);
    const QList<QPointF>& points() const { return m_points; }
    // The points as the layout draws them: y down, in the item's own space.
    QPolygonF drawn() const;
    bool isDrawn() const { return m_points.size() >= 2; }
    int look() const { return m_look; }

protected:
    void componentComplete() override;

private:
    // The layout's parts that a line sets: its shape, the coloured stroke, and the polylines of its shadow and its
    // stroke, with the properties written, looked up once.
    struct Parts {
        QPointer<QQuickItem> shape;
        QPointer<QObject> stroke;
        QPointer<QObject> shadow;
        QPointer<QObject> line;
        QMetaProperty colour;
        QMetaProperty path;
    };
    const Parts& parts();

    QStringList m_looks;
    QList<QPointF> m_points;
    int m_look = 0;
    bool m_isColoured = false;
    double m_drawnHeight = -1; // the drawn points are flipped in this height
    std::optional<Parts> m_parts;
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
    // What the lines were last drawn against: the cells of a machine lie still once it is laid out, so while the layer
    // keeps its size and the reels their places in it, a cell's centre is worked out once, and a line through the same
    // cells and marker is drawn again through the same points without mapping a cell. A reel that has moved draws
    // every line anew.
    struct Frame {
        QPointer<QQuickItem> layer;
        QSizeF layerSize;
        QList<QPointF> reelsAt;

        bool operator==(const Frame& other) const = default;
    };
    // The points of a line as last drawn, and what they were made from.
    struct Drawn {
        QPointF at;
        QList<int> items;
        QPointer<QQuickItem> marker;
        bool hasMarker = false;
        QList<QPointF> points;

        bool isFor(QPointF place, const QList<int>& cells, QQuickItem* markedBy) const
        {
            return at == place && items == cells && marker == markedBy && hasMarker == (markedBy != nullptr);
        }
    };
    WinLineView* lineFor(QQuickItem* layer, int lineId);
    void drawOn(QQuickItem* layer, Cells& cells);
    WinLineView* draw(QQuickItem* layer, Cells& cells, const LineResult& line, QQuickItem* marker);

    QHash<int, QPointer<WinLineView>> m_lines;
    QList<int> m_shown; // the ids of the lines shown, in the order shown
    Frame m_frame;
    QHash<int, Drawn> m_drawn;
    QHash<std::pair<int, int>, QPointF> m_centres; // by reel and row
};
