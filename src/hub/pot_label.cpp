#include "hub/pot_label.h"

#include "core/string_class.h"
#include "hub/push_handler.h"

void PotLabel::countTo(Money amount)
{
    m_counting.kill();
    m_counting = tween::integer(this, m_shown, amount, m_countSeconds, [this](Money shown) {
        m_shown = shown;
        setText(StringClass::FormatFormMoney(shown));
    });
}

void PotLabel::follow(GameKey game)
{
    PushHandler::follow(this, game, [this](const SLOPot_Response& pot) {
        m_pots = pot.money;
        setBetLevel(m_betLevel);
    });
}

void PotLabel::setBetLevel(int level)
{
    m_betLevel = level;
    if (m_pots)
        countTo(m_pots->value(level));
}
