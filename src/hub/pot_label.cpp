#include "hub/pot_label.h"

#include "hub/push_handler.h"
#include "ui/labels/tween_label_view.h"

void PotLabel::countTo(Money amount)
{
    TweenLabelView::Tween(this, amount, m_countSeconds);
}

void PotLabel::follow(GameKey game, PotMatch match)
{
    PushHandler::follow(
        this, game,
        [this](const SLOPot_Response& pot) {
            m_pots = pot.money;
            setBetLevel(m_betLevel);
        },
        match);
}

void PotLabel::setBetLevel(int level)
{
    m_betLevel = level;
    if (!m_pots)
        return;
    // A screen sets the level at every spin, and most pushes leave its pot as it was: a count to where the label is
    // already going would only start again.
    if (const Money target = m_pots->value(level); target != std::exchange(m_target, target))
        countTo(target);
}
