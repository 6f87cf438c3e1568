// Cash-out to an e-wallet account.
#pragma once

#include "controllers/api/cam.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "network/crt.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/card_rates.h"
#include "views/lobby/cash/cash_out_choices.h"

class AsiaWeiluyAndWingCashOutView : public CashOutChoices {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cashInType MEMBER cashInType)

public:
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;
    QList<std::pair<Money, Money>> choices() const override;
    void chosen(int position) override;

private:
    const QList<CamCashOut>& options() const;
    void onAnswer(const CamResponse& response);

    Ref<InputField> inputAccountHolder{this, "walletHolder"};
    Ref<InputField> inputPhone{this, "walletPhone"};
    Ref<InputField> inputAccountNumber{this, "walletAccount"};
    Ref<UIButton> btnAccept{this, "walletCashOut"};
    CAMEwalletCastOutApi camWalletCashOutApi{this, &AsiaWeiluyAndWingCashOutView::onAnswer};
    RequestLock lock{this, {&btnAccept}};
    int cashInType = CamPaymentDefs::ASIA_WEILUY;
};
