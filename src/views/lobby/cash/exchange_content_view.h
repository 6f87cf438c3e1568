// The card exchange: the cards on offer with the wait before the next, one card's details with the one-time code that
// proves it, and the cards received.
#pragma once

#include "controllers/api/cas.h"
#include "engine/widgets/toggle.h"
#include "ui/labels/countdown.h"
#include "ui/lists/content_management.h"
#include "ui/lists/drop_down_item_view.h"
#include "ui/request_lock.h"
#include "ui/views/base_content_view.h"
#include "views/lobby/cash/card_exchange_view.h"
#include "views/lobby/cash/code_panel.h"

// "Đại gia vui lòng đợi 01:02:05 !" while the server makes the player wait; the layer goes when the time is up.
class WaitTimer final : public Countdown {
public:
    using Countdown::Countdown;

    void start(qint64 seconds, Action callback) { countFrom(seconds, std::move(callback)); }
    static QString textOf(qint64 seconds);

private:
    void showLeft(qint64 seconds) override { get()->setText(textOf(seconds)); }
};

class ExchangeContentView : public BaseContentView {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetContentTitle() const override { return "Đổi thuỏng"; }
    void ShowContent(int tab);
    // The details of one card, to exchange it.
    void bind(const IAPCard& card);
    void OnDoiClick();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void onList(const CashOutListReponse& reply);
    void onDetail(const CashOutDetailResponse& reply);
    void onConfirmed(const CashOutConfirmRespone& reply);

    Refs<Toggle> tabs{this, "exchangeTab"};
    Refs<> pages{this, "exchangePage"};
    ContentManagement<IAPCard, CardExchangeView> CashOutCollectionView{this, "exchangeCards"};
    Ref<> shadowLayer{this, "exchangeWait"};
    WaitTimer message{this, "exchangeWaitText"};
    Ref<> effect{this, "exchangeLoading"};
    Ref<> content{this, "exchangeDetail"};
    Ref<UIButton> btnKind{this, "exchangeKind"};
    DropDownMenu<QString, DropDownItemView> dropDown{this, "exchangeKinds"};
    Ref<Label> menhGia{this, "exchangeFaceValue"};
    Ref<Label> cost{this, "exchangeCost"};
    Ref<CodePanel> codePanel{this, "codePanel"};
    Ref<UIButton> btnExchange{this, "exchangeCard"};
    ListCashOutApi api{this, &ExchangeContentView::onList};
    CashOutDetailApi detailApi{this, &ExchangeContentView::onDetail};
    CashOutConfirmApi confirmApi{this, &ExchangeContentView::onConfirmed};
    RequestLock lock{this, {&btnExchange}};
    std::optional<CashOutDetailResponse> data;
    QString chosenKind;
};
