/*
 * Fills the bar's labels and switches its buttons from the figures the table passes in, and keeps
 * the last stake and door totals for the getters and the dealer's buttons. onCreated sets the
 * watching state, then subscribes to balance broadcasts, so later changes of money also arrive
 * without a call from the table. The dealer's sell buttons follow the totals last given to
 * SetCurrentBet, so that call has to come first.
 */
#include "games/xocdia/xoc_dia_bottom_view.h"

#include "core/broadcast.h"
#include "core/string_class.h"

void XocDiaBottomView::onCreated()
{
    const ClientConfigs& client = clientConfigs();
    if (client.User)
        txtMoney->setText(StringClass::FormatFormMoney(client.User->balance(client.BetType)));
    EnablePlayerButtonController(false);
    ShowBtnDatLai(false);
    DisableMasterButtonController();
    UpdateUserBottomPanel(UserStage::VIEW);
    Reset();
    // One balance goes to both panels, as either may be the visible one; news of another money
    // type is dropped because the bar shows just the chosen type.
    Broadcast::RegisterUpdateMoney(this, [this](Money cash, int moneyType) {
        if (moneyType != clientConfigs().BetType)
            return;
        txtMoney->setText(StringClass::FormatFormMoney(cash));
        txtMasterMoney->setText(StringClass::FormatFormMoney(cash));
    });
}

void XocDiaBottomView::UpdateUserMoney(Money money, Money total)
{
    if (money >= 0) {
        txtMoney->setText(StringClass::FormatFormMoney(money));
        txtCurrentBet->setText(StringClass::FormatFormMoney(total));
        totalMoneyBet = total;
    }
    // Runs for a negative balance too: (-1, 200) leaves both labels alone but still switches
    // cancel and double on.
    EnablePlayerButtonController(total != 0);
}

void XocDiaBottomView::UpdateMasterMoney(Money money)
{
    txtMasterMoney->setText(StringClass::FormatFormMoney(money));
    // Door totals to be shown beside the new balance must be set after this call, which wipes
    // them.
    SetCurrentBet(0, 0);
}

void XocDiaBottomView::SetCurrentBet(Money even, Money odd)
{
    currentBetEven = even;
    currentBetOdd = odd;
    txtCurrentBetEven->setText(StringClass::FormatFormMoney(even));
    txtCurrentBetOdd->setText(StringClass::FormatFormMoney(odd));
    txtTotalCurrentBet->setText(StringClass::FormatFormMoney(even + odd));
}

void XocDiaBottomView::UpdateUserBottomPanel(UserStage stage)
{
    MasterPanel->setVisible(stage == UserStage::MASTER);
    UserPanel->setVisible(stage != UserStage::MASTER);
}

void XocDiaBottomView::EnablePlayerButtonController(bool isEnabled)
{
    btnHuyCuoc->SetEnableUIButton(isEnabled);
    btnDatX2->SetEnableUIButton(isEnabled);
}

void XocDiaBottomView::StopBet()
{
    EnablePlayerButtonController(false);
    ShowBtnDatLai(false);
}

void XocDiaBottomView::EnableMasterButtonController()
{
    // Totals of 300 and 0 light the even and balance buttons and leave odd dark.
    btnBanChan->SetEnableUIButton(currentBetEven > 0);
    btnBanLe->SetEnableUIButton(currentBetOdd > 0);
    btnCanHet->SetEnableUIButton(true);
}

void XocDiaBottomView::DisableMasterButtonController()
{
    btnBanChan->SetEnableUIButton(false);
    btnBanLe->SetEnableUIButton(false);
    btnCanHet->SetEnableUIButton(false);
}

void XocDiaBottomView::Reset()
{
    totalMoneyBet = 0;
    txtCurrentBet->setText("0");
    SetCurrentBet(0, 0);
    EnablePlayerButtonController(false);
}
