/*
 * Draws one side's totals and win mark, and passes clicks on its bet button on as onClicked. The
 * total counts up to a new value, with m_total holding the target rather than the figure on
 * screen.
 */
#include "games/taixiu/tai_xiu_side.h"

#include "core/string_class.h"

namespace {
constexpr double countTime = 0.5;
constexpr double winScale = 1.15;
constexpr double winPulseTime = 0.4;
} // namespace

void TaiXiuSide::onCreated()
{
    btnBet = findChild<UIButton*>();
    btnBet->onClick.add(this, [this] { onClicked.fire(); });
}

void TaiXiuSide::showBets(const TXMSlot& slot)
{
    txtNumberBet->setText(StringClass::FormatFormMoney(slot.NumberUserBet));
    txtTotalUserBet->setText(StringClass::FormatFormMoney(slot.TotalUserBet));
    // An unchanged total does not restart the count: 500 after 500 does nothing, 800 after 500
    // counts for half a second.
    if (slot.TotalBet <= 0)
        showTotalAtOnce(slot.TotalBet);
    else if (std::exchange(m_total, slot.TotalBet) != slot.TotalBet)
        txtTotalBet.Tween(slot.TotalBet, countTime);
}

void TaiXiuSide::showTotalAtOnce(Money total)
{
    m_total = total;
    txtTotalBet.SetValue(total);
}

void TaiXiuSide::setWinning(bool isWinning)
{
    objWin->setVisible(isWinning);
    // The pulse is endless, so it must end before the scale is reset.
    tween::killAll(title);
    title->setScale(1);
    if (isWinning)
        tween::scaleTo(title, winScale, winPulseTime).loops(Tween::endless, true);
}
