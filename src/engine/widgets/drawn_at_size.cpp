/*
 * Showing or resizing the item only asks for a polish, and the polish calls drawAtSize() if the
 * item is active.
 */
#include "engine/widgets/drawn_at_size.h"

#include "engine/stage.h"

void DrawnAtSize::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

void DrawnAtSize::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void DrawnAtSize::updatePolish()
{
    if (!isActive())
        return;
    // The flag keeps later polishes from adding the handler again.
    if (!std::exchange(m_followsStage, true))
        Stage::Instance().onResized.add(this, &DrawnAtSize::polish);
    drawAtSize();
}
