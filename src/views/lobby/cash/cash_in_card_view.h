// The telco-card top-up form: a carrier, a face value, the card's code and serial, and the server's answer.
#pragma once

#include "controllers/api/cam.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/toggle.h"
#include "network/mis.h"
#include "ui/request_lock.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/card_rates.h"

class CashInCardView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // The form's carriers, by their index.
    static constexpr int carrierCount = 4;
    static QString carrierLabel(int carrier);
    // Of a card's carrier name, in any case; an unknown one is the last carrier.
    static int GetTelIndex(const QString& cardType);

    // Prefills the form with a card that came by mail; nothing is sent.
    void SetCard(const Gift& gift);
    // Sends a card that came by mail at once, whatever the form shows.
    void CashinToEmail(const Gift& gift);

    void OnTelChanged(int carrier);
    void OnPriceChanged(int position);
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void UpdateCurrentCard();
    void send(const QString& serial, const QString& code, Money faceValue);
    void OnCAMResponse(const CAM2_Response& response);

    Refs<Toggle> lstTelService{this, "carrier"};
    Refs<UIButton> lstTelPrice{this, "faceValue"};
    Refs<CardRate> dlObjects{this, "cardRate"};
    Ref<Label> txtTel{this, "cardCarrier"};
    Ref<Label> txtPrice{this, "cardFaceValue"};
    Ref<InputField> tbCardNumber{this, "cardCode"};
    Ref<InputField> tbCardSeri{this, "cardSerial"};
    Ref<UIButton> btnAccept{this, "cardTopUp"};

    CAMCardApi camCardApi{this, &CashInCardView::OnCAMResponse};
    RequestLock lock{this, {&btnAccept}};

    int currentCode = -1;
    int priceIndex = -1;
    std::optional<Gift> cardItem;
    CardRates::Prices currentTelPriceIn;
    Money selectedPrice = 0;
};
