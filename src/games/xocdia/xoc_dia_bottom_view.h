// The table's bottom bar: the chips to bet with, the player's balance and stake of the round with his three round
// buttons, or, for the dealer, his balance, what lies on the even and odd doors and his three ways to deal with them.
#pragma once

#include "config/client_configs.h"
#include "engine/widgets/label.h"
#include "games/common/chip_row.h"
#include "games/xocdia/xoc_dia_lift.h"
#include "ui/widgets/ui_button.h"

class XocDiaBottomView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    ChipRow* chipRow() const { return chips; }
    Money GetCurrentBet() const { return chips->chosen(); }
    Money roundStake() const { return totalMoneyBet; }
    Money evenTotal() const { return currentBetEven; }
    Money oddTotal() const { return currentBetOdd; }

    void SetListBet(const QList<Money>& values) { chips->setValues(values); }
    // A negative balance leaves both figures as they are.
    void UpdateUserMoney(Money money, Money totalMoneyBet);
    void UpdateMasterMoney(Money money);
    void SetCurrentBet(Money even, Money odd);
    void UpdateUserBottomPanel(UserStage stage);
    void EnablePlayerButtonController(bool isEnabled);
    void ShowBtnDatLai(bool isEnabled) { btnDatLai->SetEnableUIButton(isEnabled); }
    void StopBet();
    void EnableMasterButtonController();
    void DisableMasterButtonController();
    void Reset();

    UIButton* cancelButton() const { return btnHuyCuoc; }
    UIButton* reBetButton() const { return btnDatLai; }
    UIButton* doubleButton() const { return btnDatX2; }
    UIButton* sellEvenButton() const { return btnBanChan; }
    UIButton* sellOddButton() const { return btnBanLe; }
    UIButton* balanceButton() const { return btnCanHet; }
    QQuickItem* ownMoneyBlock() const { return ObjCurrentUserMoney; }

    // The own money block during the payout, and the dealer's block while he sells, above the dimming layer.
    void HighLightCurrentMoney(QQuickItem* newParent) { m_moneyLift.raiseTo(ObjCurrentUserMoney, newParent); }
    void DisableHighLightCurrentMoney() { m_moneyLift.lowerAll(ObjCurrentUserMoney); }
    void HighLightMasterView(QQuickItem* newParent) { m_dealerLift.raiseTo(MasterPanel, newParent); }
    void DisableHighLightMasterView() { m_dealerLift.lowerAll(MasterPanel); }

protected:
    void onCreated() override;

private:
    Ref<ChipRow> chips{this, "chips"};
    Ref<> MasterPanel{this, "dealerPanel"};
    Ref<> UserPanel{this, "playerPanel"};
    Ref<> ObjCurrentUserMoney{this, "ownMoneyBlock"};
    Ref<Label> txtMoney{this, "ownMoney"};
    Ref<Label> txtCurrentBet{this, "ownStake"};
    Ref<UIButton> btnHuyCuoc{this, "cancelBets"};
    Ref<UIButton> btnDatLai{this, "reBet"};
    Ref<UIButton> btnDatX2{this, "doubleBets"};
    Ref<Label> txtMasterMoney{this, "dealerMoney"};
    Ref<Label> txtCurrentBetEven{this, "evenTotal"};
    Ref<Label> txtCurrentBetOdd{this, "oddTotal"};
    Ref<Label> txtTotalCurrentBet{this, "sumTotal"};
    Ref<UIButton> btnBanChan{this, "sellEven"};
    Ref<UIButton> btnBanLe{this, "sellOdd"};
    Ref<UIButton> btnCanHet{this, "balanceDoors"};

    XocDiaLift m_moneyLift;
    XocDiaLift m_dealerLift;
    Money currentBetEven = 0;
    Money currentBetOdd = 0;
    Money totalMoneyBet = 0;
};
