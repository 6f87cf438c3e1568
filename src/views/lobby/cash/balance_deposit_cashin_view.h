// Cash-in from a mobile-money balance: a package, the account's phone, and the code that it receives.
#pragma once

#include "controllers/api/cam.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "network/crt.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/card_rates.h"
#include "views/lobby/cash/cash_in_packages.h"

class BalanceDepositCashinView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void BtnClickContinue();
    void BtnClickConfirmChargingBalance();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void choose(const CamCashIn& package);
    void showStep(QQuickItem* step);
    void OnCAMOTPResponse(const CAM3_Response& response);
    void OnCAMBalanceDepositResponse(const CAM4_Response& response);

    Ref<CashInPackages> packages{this, "depositPackages"};
    Ref<> objPackage{this, "depositStepPackage"};
    Ref<> objInputPhone{this, "depositStepPhone"};
    Ref<> objInputOTP{this, "depositStepCode"};
    Refs<Label> txtAmount{this, "depositAmount"};
    Refs<Label> txtGold{this, "depositGold"};
    Ref<Label> txtPhone{this, "depositCodeSentTo"};
    Ref<InputField> inputPhone{this, "depositPhone"};
    Ref<InputField> inputOTP{this, "depositCode"};
    Ref<UIButton> btnContinue{this, "depositContinue"};
    Ref<UIButton> btnConfirm{this, "depositConfirm"};
    CAMGetOtpBalaneApi camGetOTPBalanceApi{this, &BalanceDepositCashinView::OnCAMOTPResponse};
    CAMBalanceDepositApi camBalanceDepositApi{this, &BalanceDepositCashinView::OnCAMBalanceDepositResponse};
    RequestLock lock{this, {&btnContinue, &btnConfirm}};
    Money amount = -1;
    QString sid;
};
