// The exchange of the main currency for the second one: the page with a chooser, and the list that asks before it
// exchanges.
#pragma once

#include "controllers/api/tra.h"
#include "engine/widgets/label.h"
#include "ui/lists/content_management.h"
#include "ui/lists/drop_down_item_view.h"
#include "ui/request_lock.h"
#include "ui/widgets/ui_button.h"
#include "views/lobby/cash/cash_in_exchange_item_view.h"

// The chooser page. Its state is the filtered package list and the id of the pick; the labels are
// derived from these, the server configuration and the user's balance.
class BuySilverView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnItemSelected(const QString& id);
    void OnBtnAcceptClicked();

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void UpdateUserInfo();
    // Takes the amount as a parameter so that a money notice can show its own figure before the
    // user record has it.
    void showBalance(Money money);
    void onPackages(const QList<MenhGia>& packages);

    Ref<UIButton> btnChoice{this, "exchangeChoice"};
    DropDownMenu<QString, DropDownItemView> chooser{this, "exchangePackages"};
    Ref<Label> lblReceived{this, "exchangeReceived"};
    Ref<Label> lblBalance{this, "exchangeBalance"};
    Ref<UIButton> btnAccept{this, "exchange"};
    CashInExchangeCollectionApi listApi{this, &BuySilverView::onPackages};
    // The callback given here does nothing; AwakeView adds the handler that announces the result.
    CashInExchangeApi exchangeApi{this, [](const CashInExchangeResponse&) {}};
    RequestLock lock{this, {&btnAccept}};
    // The package id as decimal text; empty means that nothing is chosen.
    QString selectedId;
    // In the server's order, the reverse of what the chooser shows.
    QList<MenhGia> lstItem;
};

// The list page. It keeps no selection: the tapped package travels through the confirmation
// callback to the request.
class CashInExchangeView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBtnClick(const MenhGia& package);

protected:
    void AwakeView() override;

private:
    ContentManagement<MenhGia, CashInExchangeItemView> list{this, "exchangeList"};
    CashInExchangeCollectionApi listApi{this};
    CashInExchangeApi exchangeApi{this, &CashInExchangeView::onExchanged};
    void onExchanged(const CashInExchangeResponse& response);
};
