#include "ui/front_stack.h"

namespace {

bool liesIn(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

} // namespace

FrontStack::FrontStack()
{
    // The one who opens a window puts it in its place; showing it must not move it over what came since.
    raisesShownWindows = false;
}

void FrontStack::bring(QQuickItem* item)
{
    FrontStack& stack = Instance();
    for (QQuickItem* each = item; each; each = each->parentItem()) {
        if (each->parentItem() == &stack) {
            stack.raiseWindowOf(each);
            return;
        }
    }
    if (liesIn(item, layerItem(Layer::Scene)))
        adopt(item);
}

void FrontStack::adopt(QQuickItem* item)
{
    FrontStack& stack = Instance();
    QQuickItem* home = item->parentItem();
    if (home && home != &stack) {
        // The item still belongs to where it came from, and goes when that goes; hidden there, it closes.
        if (!item->parent())
            item->setParent(home);
        connect(home, &QQuickItem::visibleChanged, item, [home, item] {
            if (!home->isVisible())
                item->setVisible(false);
        });
    }
    item->setParentItem(&stack);
    stack.raiseWindowOf(item);
}

FrontStack::Place FrontStack::reserve(Where where)
{
    FrontStack& stack = Instance();
    auto* place = new QQuickItem(&stack);
    place->setVisible(false);
    if (QQuickItem* bottom = stack.childItems().constFirst(); where == Beneath && bottom != place)
        place->stackBefore(bottom);
    return place;
}

void FrontStack::bring(QQuickItem* item, Place place)
{
    if (!place) {
        bring(item);
        return;
    }
    if (item->parentItem() != &Instance())
        adopt(item);
    item->stackBefore(place);
    giveUp(place);
}
