/*
 * Draws one door's sums, highlight, win mark and rate, and leaves its chips to a pile that exists
 * from setUp on. Until then the clearing methods skip the chips and touch just the labels and
 * marks.
 */
#include "games/xocdia/xoc_dia_door_view.h"

#include "core/string_class.h"
#include "engine/widgets/label.h"

void XocDiaDoorView::setUp(ChipFlights& flights)
{
    m_chips.emplace(flights, chipArea);
    ClearChip();
    txtRate->setVisible(false);
}

void XocDiaDoorView::showTotals(Money total, Money own)
{
    totalMoney = total;
    txtTotalMoney->setText(StringClass::FormatFormMoney(total));
    txtUserMoney->setText(StringClass::FormatFormMoney(own));
    objHighlight->setVisible(own > 0);
}

void XocDiaDoorView::UpdateTotalMoneyBet(Money total, std::optional<Money> own)
{
    totalMoney = total;
    txtTotalMoney->setText(StringClass::FormatFormMoney(total));
    if (own) {
        txtUserMoney->setText(StringClass::FormatFormMoney(*own));
        // The highlight is only switched on here: an own stake of 0 leaves it as it was, and
        // showTotals or PlayerClearBet puts it out.
        if (*own > 0)
            objHighlight->setVisible(true);
    }
}

void XocDiaDoorView::setRate(int rate)
{
    // A rate of 0 or less hides the label; 3 shows as 1:3.
    txtRate->setVisible(rate > 0);
    txtRate->setText("1:" + QString::number(rate));
}

Money XocDiaDoorView::PlayerClearBet(const QString& userId, Money totalBet, bool isOwn)
{
    if (m_chips)
        m_chips->flyHome(userId);
    totalMoney = totalBet;
    txtTotalMoney->setText(StringClass::FormatFormMoney(totalBet));
    if (isOwn) {
        txtUserMoney->setText("0");
        objHighlight->setVisible(false);
    }
    return totalMoney;
}

void XocDiaDoorView::ClearChip()
{
    if (m_chips)
        m_chips->clear();
    showTotals(0, 0);
    objWin->setVisible(false);
}

void XocDiaDoorView::showWin(bool isWon)
{
    objWin->setVisible(isWon);
}
