#include "engine/geometry.h"

#include <QHash>
#include <QMatrix4x4>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>

#include <algorithm>
#include <typeinfo>

namespace {

class Displacement;

// Each item's displacement, so that what moves every frame need not search the item's transforms for it.
QHash<const QQuickItem*, Displacement*>& displacements()
{
    static QHash<const QQuickItem*, Displacement*> all;
    return all;
}

class Displacement final : public QQuickTransform {
public:
    // It belongs to the item, and goes with it.
    explicit Displacement(QQuickItem* item) : QQuickTransform(item), m_item(item)
    {
        displacements().insert(item, this);
    }
    ~Displacement() override { displacements().remove(m_item); }

    QPointF offset() const { return m_offset; }
    void setOffset(QPointF offset)
    {
        m_offset = offset;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(float(m_offset.x()), float(-m_offset.y())); }

private:
    const QQuickItem* m_item;
    QPointF m_offset;
};

Displacement* displacementOf(const QQuickItem* item)
{
    return displacements().value(item);
}

QPointF centreOf(const QQuickItem* item)
{
    return item ? QPointF(item->width() / 2, item->height() / 2) : QPointF();
}

QPointF restingPosition(const QQuickItem* item)
{
    return fromQt(item->parentItem(), item->position() + centreOf(item));
}

int depthOf(const QQuickItem* item)
{
    int depth = 0;
    for (; item; item = item->parentItem())
        ++depth;
    return depth;
}

// Whether an item's place in its parent is its position alone: not scaled, turned or moved by a transform.
bool isPlain(QQuickItem* item)
{
    if (item->scale() != 1 || item->rotation() != 0)
        return false;
    QQmlListProperty<QQuickTransform> transforms = item->transform();
    return transforms.count(&transforms) == 0;
}

uint signalIndexOf(auto signal)
{
    return uint(QMetaObjectPrivate::signalIndex(QMetaMethod::fromSignal(signal)));
}

bool isHeard(const QQuickItem* item, uint signal)
{
    return QObjectPrivate::get(item)->isSignalConnected(signal);
}

// Whether a change listener of the item could follow its place or turn, as Qt matches its listeners to a change: the
// anchors of the item's own children to it, say, lie in its own coordinates and listen to its size alone.
[[maybe_unused]] bool followsPlace(const QQuickItemPrivate::ChangeListener& each)
{
    return each.types != QQuickItemPrivate::Geometry || each.gTypes.xChange() || each.gTypes.yChange();
}

// Whether anything on the item follows its place or turn, for a write that tells nobody of them.
[[maybe_unused]] bool isFollowed(QQuickItem* item)
{
    QQuickItemPrivate* d = QQuickItemPrivate::get(item);
    return d->_anchors || std::ranges::any_of(d->changeListeners, followsPlace) || d->x.hasBinding() ||
           d->y.hasBinding() || isHeard(item, signalIndexOf(&QQuickItem::xChanged)) ||
           isHeard(item, signalIndexOf(&QQuickItem::yChanged)) ||
           isHeard(item, signalIndexOf(&QQuickItem::rotationChanged));
}

[[maybe_unused]] bool isListenedFor(QQuickItem* item, QQuickItemPrivate::ChangeTypes types)
{
    return std::ranges::any_of(QQuickItemPrivate::get(item)->changeListeners,
                               [types](const QQuickItemPrivate::ChangeListener& each) { return each.types & types; });
}

[[maybe_unused]] bool isFadeFollowed(QQuickItem* item)
{
    return isListenedFor(item, QQuickItemPrivate::Opacity) || isHeard(item, signalIndexOf(&QQuickItem::opacityChanged));
}

} // namespace

QPointF offsetOf(QQuickItem* item)
{
    const Displacement* displacement = displacementOf(item);
    return displacement ? displacement->offset() : QPointF();
}

void setOffset(QQuickItem* item, QPointF offset)
{
    Displacement* displacement = displacementOf(item);
    if (!displacement) {
        if (offset.isNull())
            return;
        displacement = new Displacement(item);
        displacement->appendToItem(item);
    }
    displacement->setOffset(offset);
}

QPointF localPosition(QQuickItem* item)
{
    return restingPosition(item) + offsetOf(item);
}

void setLocalPosition(QQuickItem* item, QPointF position)
{
    setOffset(item, position - restingPosition(item));
}

QPointF positionIn(QQuickItem* item, QQuickItem* space)
{
    return fromQt(space, mapPoint(item, centreOf(item), space));
}

QPointF fromQt(const QQuickItem* item, QPointF point)
{
    const QPointF centre = centreOf(item);
    return {point.x() - centre.x(), centre.y() - point.y()};
}

QPointF toQt(const QQuickItem* item, QPointF point)
{
    return toQt(centreOf(item), point);
}

QPointF toQt(QPointF centre, QPointF point)
{
    return {centre.x() + point.x(), centre.y() - point.y()};
}

double angleOf(const QQuickItem* item)
{
    return -item->rotation();
}

void setAngle(QQuickItem* item, double degrees)
{
    item->setRotation(-degrees);
}

namespace {

// Whether a move, turn or scaling of the item would tell its transform nobody: Qt's mark of one walks the item's
// children where one of them watches the viewport, moves the item's layer, tells the item if it watches the viewport
// itself, and lets a text item, which keeps its own, do as it will. Once a walk has found none, Qt walks no more.
bool isTransformUnheard(QQuickItemPrivate* d)
{
    return !d->subtreeTransformChangedEnabled && !(d->flags & QQuickItem::ItemObservesViewport) &&
           !(d->extra.isAllocated() && d->extra->layer) && typeid(*d) == typeid(QQuickItemPrivate);
}

// Marks a move, turn or scaling for the window, as Qt's own mark does, without asking the item's transform where nobody
// hears it: the fish and bullets of a busy sea move and turn at every frame, and the hit fish grow.
void markTransformed(QQuickItem* item, int changed)
{
    QQuickItemPrivate* d = QQuickItemPrivate::get(item);
    const auto type = QQuickItemPrivate::DirtyType(changed);
    if (!isTransformUnheard(d))
        return d->dirty(type);
    if (!(d->dirtyAttributes & changed) || (d->window && !d->prevDirtyItem)) {
        d->dirtyAttributes |= changed;
        if (d->window && d->componentComplete) {
            d->addToDirtyList();
            QQuickWindowPrivate::get(d->window)->dirtyItem(item);
        }
    }
}

// Writes what differs of the place and the turn, and tells what it wrote in one mark: Qt tells the item's transform of
// each mark it is given.
void writeUnfollowed(QQuickItem* item, const QPointF* position, const double* degrees)
{
    QQuickItemPrivate* d = QQuickItemPrivate::get(item);
    int changed = 0;
    if (position &&
        (d->x.valueBypassingBindings() != position->x() || d->y.valueBypassingBindings() != position->y())) {
        d->x.setValueBypassingBindings(position->x());
        d->y.setValueBypassingBindings(position->y());
        changed |= QQuickItemPrivate::Position;
    }
    if (degrees && d->rotation() != *degrees) {
        d->extra.value().rotation = *degrees;
        changed |= QQuickItemPrivate::BasicTransform;
    }
    if (changed)
        markTransformed(item, changed);
}

} // namespace

void moveUnfollowed(QQuickItem* item, QPointF position)
{
    Q_ASSERT_X(!isFollowed(item), "moveUnfollowed", "something follows the item's place");
    writeUnfollowed(item, &position, nullptr);
}

void turnUnfollowed(QQuickItem* item, double degrees)
{
    Q_ASSERT_X(!isFollowed(item), "turnUnfollowed", "something follows the item's turn");
    writeUnfollowed(item, nullptr, &degrees);
}

void moveAndTurnUnfollowed(QQuickItem* item, QPointF position, double degrees)
{
    Q_ASSERT_X(!isFollowed(item), "moveAndTurnUnfollowed", "something follows the item's place or turn");
    writeUnfollowed(item, &position, &degrees);
}

void fadeUnfollowed(QQuickItem* item, double opacity)
{
    Q_ASSERT_X(!isFadeFollowed(item), "fadeUnfollowed", "something follows the item's opacity");
    QQuickItemPrivate* d = QQuickItemPrivate::get(item);
    const double bounded = qBound(0.0, opacity, 1.0);
    if (d->opacity() == bounded)
        return;
    d->extra.value().opacity = bounded;
    d->dirty(QQuickItemPrivate::OpacityValue);
}

void scaleUnfollowed(QQuickItem* item, double scale)
{
    Q_ASSERT_X(!isHeard(item, signalIndexOf(&QQuickItem::scaleChanged)), "scaleUnfollowed",
               "something follows the item's scale");
    QQuickItemPrivate* d = QQuickItemPrivate::get(item);
    if (d->scale() == scale)
        return;
    d->extra.value().scale = scale;
    markTransformed(item, QQuickItemPrivate::BasicTransform);
}

void showUnfollowed(QQuickItem* item, bool shown)
{
    QQuickItemPrivate* d = QQuickItemPrivate::get(item);
    if (d->explicitVisible == shown)
        return;
    QQuickItem* parent = item->parentItem();
    Q_ASSERT_X(d->childItems.isEmpty() && !d->isAccessible && !d->activeFocus &&
                   item->acceptedMouseButtons() == Qt::NoButton && !item->acceptTouchEvents() &&
                   !d->hasPointerHandlers() && !isHeard(item, signalIndexOf(&QQuickItem::visibleChanged)) &&
                   !(parent && isHeard(parent, signalIndexOf(&QQuickItem::visibleChildrenChanged))),
               "showUnfollowed", "the item has children, could be grabbed or read aloud, or is followed");
    d->explicitVisible = shown;
    if (!shown)
        d->dirty(QQuickItemPrivate::Visible);
    const bool effective = d->calcEffectiveVisible();
    if (effective == bool(d->effectiveVisible))
        return;
    d->effectiveVisible = effective;
    d->dirty(QQuickItemPrivate::Visible);
    if (parent)
        QQuickItemPrivate::get(parent)->dirty(QQuickItemPrivate::ChildrenStackingChanged);
    QQuickItem::ItemChangeData data(effective);
    d->itemChange(QQuickItem::ItemVisibleHasChanged, data);
}

void bringToFront(QQuickItem* item)
{
    if (!item->parentItem())
        return;
    if (QQuickItem* last = item->parentItem()->childItems().constLast(); last != item)
        item->stackAfter(last);
}

QPointF mapPoint(QQuickItem* from, QPointF point, QQuickItem* to)
{
    QQuickItem* up = from;
    QQuickItem* down = to;
    QPointF at = point;
    QPointF toAt;
    int fromDepth = depthOf(up);
    int toDepth = depthOf(down);
    bool isAdded = true;
    for (; isAdded && fromDepth > toDepth; --fromDepth, up = up->parentItem()) {
        isAdded = isPlain(up);
        at += up->position();
    }
    for (; isAdded && toDepth > fromDepth; --toDepth, down = down->parentItem()) {
        isAdded = isPlain(down);
        toAt += down->position();
    }
    for (; isAdded && up != down; up = up->parentItem(), down = down->parentItem()) {
        isAdded = isPlain(up) && isPlain(down);
        at += up->position();
        toAt += down->position();
    }
    if (isAdded && up)
        return at - toAt;
    return from->mapToItem(to, point);
}
