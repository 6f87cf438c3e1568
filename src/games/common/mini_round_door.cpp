/*
 * Writes a door's three stake figures and its win marks. A door starts cleared; afterwards the
 * figures and the marks change independently, so a win can be cleared without touching the stakes.
 * Parts that a layout may omit are tested before use.
 */
#include "games/common/mini_round_door.h"

#include "core/string_class.h"
#include "engine/tween.h"

namespace {
constexpr double iconFadeTime = 0.3;
}

void MiniRoundDoor::onCreated()
{
    UIButton::onCreated();
    ClearInfo();
}

void MiniRoundDoor::UpdateInfo(Money total, Money count, Money own)
{
    totalBet->setText(StringClass::FormatFormMoney(total));
    userBet->setText(StringClass::FormatFormMoney(own));
    countBet->setText(StringClass::FormatFormMoney(count));
}

void MiniRoundDoor::UpdateOtherInfo(Money total, Money count)
{
    totalBet->setText(StringClass::FormatFormMoney(total));
    countBet->setText(StringClass::FormatFormMoney(count));
}

void MiniRoundDoor::ClearInfo()
{
    totalBet->setText("0");
    userBet->setText("0");
    countBet->setText("0");
    ClearWin();
}

void MiniRoundDoor::ClearWin()
{
    if (winValue)
        winValue->setVisible(false);
    selected->setVisible(false);
    if (iconWin)
        iconWin->setVisible(false);
}

void MiniRoundDoor::ShowWinIcon()
{
    selected->setVisible(true);
    if (!iconWin)
        return;
    iconWin->setVisible(true);
    // Starts transparent, since the tween would otherwise have nothing to fade in.
    iconWin->setOpacity(0);
    tween::fadeTo(iconWin, 1, iconFadeTime);
}

void MiniRoundDoor::ShowWinValue(Money amount)
{
    if (!winValue)
        return;
    winValue->setVisible(amount > 0);
    // The short form takes precedence when both flags are set. For 1500: "+ 1.5K" short, "+1500"
    // plain, "+1.500" grouped.
    const QString figure = m_isShortWin      ? " " + StringClass::FormatShortMoney(amount)
                           : m_plainWinValue ? QString::number(amount)
                                             : StringClass::FormatFormMoney(amount);
    winValue->setText("+" + figure);
}
