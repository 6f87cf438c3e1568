// The card cash-out form: a carrier and a face value from the server's cash-out list, what that costs in the main
// currency, and the one-time code that proves the request. The card itself arrives later, in the history.
#pragma once

#include "controllers/api/cas.h"
#include "engine/widgets/toggle.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "views/lobby/cash/card_rates.h"
#include "views/lobby/cash/code_panel.h"

class CashOutCardView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int carrierCount = 4;
    // The wire names of the carriers, by index.
    static QString wireName(int carrier);

    void OnTelNameChanged(int carrier);
    void OnTelPriceChanged(int position);
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void showCost(const QString& cost);
    void CashOutResponse(const CashOutConfirmRespone& response);

    Refs<Toggle> lstTelService{this, "carrier"};
    Refs<UIButton> lstTelPrice{this, "faceValue"};
    Refs<CardRate> dlObjects{this, "cardRate"};
    Ref<Label> txtTelName{this, "cardCarrier"};
    Ref<Label> txtTelPrice{this, "cardFaceValue"};
    Ref<Label> lblGoldSpent{this, "cashOutCost"};
    Ref<CodePanel> codePanel{this, "codePanel"};
    Ref<UIButton> btnAccept{this, "cardCashOut"};

    CashOutConfirmApi cashOutAPI{this, &CashOutCardView::CashOutResponse};
    RequestLock lock{this, {&btnAccept}};

    int telNameIndex = -1;
    int telPrice = -1;
    CardRates::Prices currentTelPriceOut;
};
