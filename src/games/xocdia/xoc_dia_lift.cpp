/*
 * Keeps former places as a stack: raising pushes the parent and the later siblings, lowering pops
 * the newest. The stack does not record whose places they are, so one instance serves one item.
 */
#include "games/xocdia/xoc_dia_lift.h"

#include "engine/geometry.h"

namespace {

void moveInPlace(QQuickItem* item, QQuickItem* parent)
{
    const QPointF position = positionIn(item, parent);
    item->setParentItem(parent);
    setLocalPosition(item, position);
}

} // namespace

void XocDiaLift::raiseTo(QQuickItem* item, QQuickItem* newParent)
{
    QQuickItem* parent = item ? item->parentItem() : nullptr;
    if (!parent || !newParent || parent == newParent)
        return;
    const QList<QQuickItem*> siblings = parent->childItems();
    Place place{parent, {}};
    // An item not found gives index -1, so i starts at 0 and no siblings are kept.
    for (qsizetype i = siblings.indexOf(item) + 1; i > 0 && i < siblings.size(); ++i)
        place.after.append(siblings[i]);
    m_places.append(place);
    moveInPlace(item, newParent);
}

void XocDiaLift::lowerFrom(QQuickItem* item, const QQuickItem* from)
{
    if (item && from && !m_places.isEmpty() && item->parentItem() == from)
        lowerOnce(item);
}

void XocDiaLift::lowerAll(QQuickItem* item)
{
    while (item && !m_places.isEmpty())
        lowerOnce(item);
}

void XocDiaLift::lowerOnce(QQuickItem* item)
{
    const Place place = m_places.takeLast();
    if (!place.parent)
        return;
    moveInPlace(item, place.parent);
    // With no remembered sibling left under the parent, the item keeps the place that
    // setParentItem gave it.
    for (const QPointer<QQuickItem>& next : place.after) {
        if (next && next->parentItem() == place.parent) {
            item->stackBefore(next);
            return;
        }
    }
}
