/*
 * Shows the agents of a region and carries out what the player picks in a row: join the clan,
 * leave an order or transfer to the agent. A region button sends the request, the list follows its
 * answer, and each row's events are connected as it is bound. The order popup keeps the agent's id
 * from SetUp until the player accepts.
 */
#include "views/lobby/cash/dl_view.h"

#include "config/server_configs.h"
#include "core/tracking_events.h"
#include "engine/ancestor.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/user.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"
#include "views/lobby/cash/amounts.h"
#include "views/lobby/cash/cash_out_page.h"
#include "views/lobby/cash/form_error.h"
#include "views/lobby/cash/shop_page.h"

void OrderBuyView::AwakeView()
{
    // Nothing in this class releases the lock that the accept button takes, so the request must be
    // tied to it before the first send.
    lock.guard(orderBuyDLApi);
    btnAccept->onClick.add(this, &OrderBuyView::OnBtnAcceptClicked);
}

void OrderBuyView::onActivated()
{
    UIPopUp::onActivated();
    const std::optional<User>& user = loggedInUser();
    tbPhone->setText(user ? user->phone : QString());
}

void OrderBuyView::SetUp(const QString& agentId, const QString& agentName)
{
    dlId = agentId;
    lblAgent->setText(formatText(LanguageManager::LoadKey("ORDER_BUY_TO_ANGENCY"), agentName));
    ShowDialog();
}

void OrderBuyView::OnBtnAcceptClicked()
{
    // Blank fields are reported one at a time, from the amount down, before the numbers are
    // parsed.
    if (tbAmount->text().trimmed().isEmpty())
        return showFormError("SHOP_SLECT_COIN_ERROR");
    if (tbPhone->text().trimmed().isEmpty())
        return showFormError("SHOP_ENTER_PHONE_NUMBER");
    if (tbNote->text().trimmed().isEmpty())
        return showFormError("SHOP_SLECT_DESCRIPTION_ERROR");
    const std::optional<Money> amount = Amounts::parse(tbAmount->text());
    // The list gives the id as text but the order is sent with a number, so an id that does not
    // parse stops here.
    const std::optional<Money> agent = Amounts::parse(dlId);
    if (!amount)
        return showFormError("TRANFER_ERROR_VALUE_INVALID");
    if (!agent)
        return showFormError("AGENT_UNKNOWN");
    // Taken last, so a form refused above leaves the lock free for the next try.
    if (lock.acquire())
        orderBuyDLApi.sendRequest(*agent, *amount, tbPhone->text().trimmed(), tbNote->text().trimmed());
}

void OrderBuyView::OnOrderResponse(const MessageResponse& response)
{
    DialogManager::announce(response.message);
    HideDialog();
}

void DLView::AwakeView()
{
    list.follow(getDLApi);
    // The button's position is the region number sent, so the order of the buttons is part of the
    // request.
    for (int k = 0; k < regions.size(); ++k)
        regions[k]->onClick.add(this, [this, k] { RequestDL(k); });
    list.OnBindChildView.add(this, [this](DLItemView* row, const DLI0_Response&, int) {
        // A row can be bound more than once. Without the removal, each binding would add another
        // set of handlers and one click would send several joins.
        row->onJoin.remove(this);
        row->onOrder.remove(this);
        row->onTransfer.remove(this);
        row->onJoin.add(this, &DLView::JoinClan);
        row->onOrder.add(this, [this](const QString& id, const QString& name) { orderBuyView->SetUp(id, name); });
        row->onTransfer.add(this, &DLView::transfer);
    });
    TrackingEvents::Instance().Track("ShopDL", true);
}

void DLView::onActivated()
{
    ViewBase::onActivated();
    // Each showing starts again from region 0, whichever was chosen before.
    RequestDL(0);
}

void DLView::RequestDL(int region)
{
    list->showLoading();
    getDLApi.sendRequest(region, dlType);
}

void DLView::JoinClan(const QString& agentId)
{
    joinClanApi.sendRequest(agentId);
}

void DLView::OnJoinResponse(const DLI1_Response& response)
{
    DialogManager::announce(response.message);
    for (int i = 0; i < list.data().size(); ++i) {
        // An item may have no row at the moment, hence the null test. bind hides the button by
        // itself once the user has a clan name.
        if (DLItemView* row = list.rowOf(i))
            row->HideBtnJoinClan();
    }
}

void DLView::transfer(const QString& agentId, const QString& agentName)
{
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    const HTTPConfig web = serverConfigs().WebConfig.value_or(HTTPConfig());
    // The total must reach the minimum: with a minCashIn of 50'000, a total of 49'999 gets the
    // prompt and 50'000 passes. Without a WebConfig the defaults of HTTPConfig apply.
    if (user->total_trans < web.minCashIn) {
        DialogManager::ShowPopupDialogYeuCauNap(web.minCashInText, {this, [] { Screens::open(ScreenName::cashIn); }},
                                                {this, [] { Screens::open(ScreenName::offers, 0); }});
        return;
    }
    if (serverConfigs().TransferDLViaWeb) {
        OpenUrlStatic::ApplicationOpenURL(
            ShopPage::shopLink(serverConfigs().ActiveConfig.shop_link, user->userId, user->sessionId));
        return;
    }
    // The page of this list gives way to the form, whether the shop or the agents' own.
    if (auto* page = findAncestor<UIPage>(this))
        page->HidePage();
    // A cash-out page that is showing keeps its tab.
    auto* page = Screens::made<CashOutPage>();
    // The cash-out opener selects the first tab, so the transfer tab has to be chosen after it.
    // The pointer is read again because the opening may have made the page.
    if (!page || !page->isActive()) {
        Screens::open(ScreenName::cashOut);
        page = Screens::made<CashOutPage>();
        if (page)
            page->ShowTab(CashOutPage::transferTab);
    }
    if (page)
        page->ShowDLGoldTransfer(agentId, agentName);
}
