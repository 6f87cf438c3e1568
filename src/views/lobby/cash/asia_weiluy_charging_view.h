// Cash-in through an e-wallet: a package, paid on the wallet's own page.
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

class AsiaWeiluyChargingView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int cashInType MEMBER cashInType)

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void buy(const CamCashIn& package);
    void OnCAMResponse(const CAM1_Response& response);

    Ref<CashInPackages> packages{this, "walletPackages"};
    CAMEwalletChargeApi camEwalletChhargeApi{this, &AsiaWeiluyChargingView::OnCAMResponse};
    RequestLock lock{this, {}};
    int cashInType = CamPaymentDefs::ASIA_WEILUY;
};
