// The top-up without leaving a table: both balances, the SMS packages and store products as rows, and a card form.
#pragma once

#include "controllers/api/tra.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/request_lock.h"
#include "ui/views/ui_pop_up.h"

class QuickCashIn : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // The carriers of this form, by index, as the wire names them.
    static constexpr std::array<const char*, 5> cardType{"viettel", "mobifone", "vinaphone", "gate", "vcoin"};
    // The prices of the SMS rows.
    static constexpr std::array<int, 2> smsPrices{20'000, 100'000};

    struct Row {
        QString name;
        QString price;
        Money amount{};
        bool isSms = false;
        int index{}; // the SMS price, or the product's position among the store's
    };
    // The rows of an offer list: two SMS rows for each SMS entry while the flags allow them, one for each product.
    static QList<Row> rowsOf(const QList<CardType>& offers, bool allowsSms, bool isVip);

    void OnCadClicked(int carrier);
    void OnNapCadClicked();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    static void startBilling();
    void onOffers(const QList<CardType>& offers);
    void onTopUp(const TRA_Response& reply);
    void tapRow(int row);

    Ref<Label> lbKim{this, "walletMoney"};
    Ref<Label> lbKimKhoa{this, "walletMoneyK"};
    Refs<Toggle> carriers{this, "carrier"};
    Ref<Label> cadTypeText{this, "quickCarrier"};
    Ref<InputField> serial{this, "cardSerial"};
    Ref<InputField> pin{this, "cardCode"};
    Ref<UIButton> btnTopUp{this, "cardTopUp"};
    Refs<UIButton> offers{this, "offer"};
    Refs<Label> offerName{this, "offerName"};
    Refs<Label> offerPrice{this, "offerPrice"};
    Refs<Label> offerAmount{this, "offerAmount"};
    CollectionCardTypeApi cardTypeApi{this, &QuickCashIn::onOffers};
    TRACadApi cadApi{this, &QuickCashIn::onTopUp};
    RequestLock lock{this, {&btnTopUp}};
    QList<Row> m_rows;
    QList<CardType> m_offers;
    int currentCode = 0;
};
