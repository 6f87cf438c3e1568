/*
 * Moves a window with the pointer, keeps the one touched or shown in front, and brings it back
 * when its centre is left outside the group. A press ends any slide, notes the window's offset and
 * raises it; each drag adds the pointer's whole travel to that offset; the release limits the
 * centre. The group is looked up among the ancestors each time, and without one there is no slide
 * back.
 */
#include "ui/widgets/drag_handler.h"

#include "engine/ancestor.h"

namespace {

constexpr double slideBackTime = 0.2;
constexpr qsizetype inGamePlace = 3;

void moveAmongSiblings(QQuickItem* item, qsizetype place)
{
    if (!item || !item->parentItem())
        return;
    // The item is taken out first, so that the place counts only the others. Place 3 among four
    // others puts it before the last; among three it goes to the front.
    QList<QQuickItem*> others = item->parentItem()->childItems();
    others.removeOne(item);
    if (place < others.size())
        item->stackBefore(others[place]);
    else
        bringToFront(item);
}

} // namespace

void GroupDragHandler::raiseWindowOf(QQuickItem* item)
{
    // Climbs to the direct child of the group, since stacking counts only between siblings. An
    // item outside the group ends as null.
    while (item && item->parentItem() != this)
        item = item->parentItem();
    if (item && mayReorder())
        bringToFront(item);
}

void GroupDragHandler::raiseTopActiveWindow()
{
    const QList<QQuickItem*> windows = childItems();
    // Later siblings are drawn on top, so the search runs from the end.
    const auto top = std::find_if(windows.rbegin(), windows.rend(), std::mem_fn(&QQuickItem::isVisible));
    if (top != windows.rend())
        raiseWindowOf(*top);
}

void DragHandler::onActivated()
{
    if (auto* group = findAncestor<GroupDragHandler>(this); group && group->raisesShownWindows)
        group->raiseWindowOf(this);
}

void DragHandler::onDeactivated()
{
    if (auto* group = findAncestor<GroupDragHandler>(this))
        group->raiseTopActiveWindow();
}

void DragHandler::OnPointerDown(const Pointer&)
{
    // The slide must end before the offset is read, or it would go on moving the window under the
    // finger.
    m_slideBack.complete();
    posBeginDrag = offsetOf(parentItem());
    if (auto* group = findAncestor<GroupDragHandler>(this))
        group->raiseWindowOf(this);
    if (parentItem()->objectName() == u"InGame")
        moveAmongSiblings(parentItem()->parentItem(), inGamePlace);
}

void DragHandler::OnDrag(const Pointer& pointer)
{
    setOffset(parentItem(), posBeginDrag + pointer.position - pointer.pressPosition);
}

void DragHandler::OnEndDrag(const Pointer&)
{
    auto* group = findAncestor<GroupDragHandler>(this);
    if (!group)
        return;
    QQuickItem* window = parentItem();
    const QPointF centre = positionIn(window, group);
    const QSizeF reach = group->size() / 2;
    // In a group 800 wide the reach is 400, so a centre at 450 is brought to 400 and the way is
    // -50.
    const QPointF inside(qBound(-reach.width(), centre.x(), reach.width()),
                         qBound(-reach.height(), centre.y(), reach.height()));
    if (inside == centre)
        return;
    // The handle's own tween, because a popup refuses to close while its panel has one.
    const auto step = [window, from = offsetOf(window), way = inside - centre](double progress) {
        setOffset(window, from + way * progress);
    };
    m_slideBack = tween::progress(this, slideBackTime, step).ease(Ease::Linear);
}
