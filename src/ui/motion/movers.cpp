/*
 * Moves items by their offset or position: back to rest on activation, to a target, along with a
 * dragged leader, or steadily with time.
 */
#include "ui/motion/movers.h"

#include "ui/widgets/ui_dragable_button.h"

#include <cmath>

void ResetMoveableObj::onActivated()
{
    for (QQuickItem* child : childItems())
        setOffset(child, {});
}

void MoveObject::moveToObject(QQuickItem* target)
{
    constexpr double timeToMove = 0.2;
    m_move.kill();
    m_move = tween::moveTo(this, positionIn(target, parentItem()), timeToMove);
}

void UIMoveTogether::onCreated()
{
    if (auto* button = qobject_cast<UIDragableButton*>(m_leader))
        button->onMoved.add(this, [this](QPointF delta) { setOffset(this, offsetOf(this) + delta); });
}

void UITileMove::StartMove()
{
    if (moveObject)
        after(moveDelay, [this] { isMoving = true; });
    if (tileObject)
        after(tileDelay, [this] { isTiling = true; });
}

void UITileMove::StopMove()
{
    // Also cancels starts still waiting for their delay, which would set the flags again.
    stopAllRoutines();
    isMoving = isTiling = false;
}

void UITileMove::onFrame(double seconds)
{
    if (isMoving)
        setOffset(moveObject, offsetOf(moveObject) + QPointF(moveSpeed * seconds, 0));
    if (isTiling) {
        m_tilePhase += tileSpeed * seconds;
        // Keeps the phase from 0 up to 1, also for a negative speed: -0.25 becomes 0.75. At a
        // width of 400, phase 0.25 shifts by -50.
        m_tilePhase -= std::floor(m_tilePhase);
        setOffset(tileObject, {-m_tilePhase * tileObject->width() / 2, 0});
    }
}
