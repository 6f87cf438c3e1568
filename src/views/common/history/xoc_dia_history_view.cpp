/*
 * Connects two request controllers to two lists, of which one shows at a time. Each call of
 * showTab requests its tab's rounds again, and each activation starts on the player's own.
 */
#include "views/common/history/xoc_dia_history_view.h"

#include "config/client_configs.h"

void XocDiaHistoryView::AwakeView()
{
    playRounds.follow(historyApi);
    dealerRounds.follow(masterHistoryApi);
    // The casts give both pointers one type, which the braced list needs. The handler copies api,
    // and the controller it points to is a member of this view.
    for (RequestControllerBase* api :
         {static_cast<RequestControllerBase*>(&historyApi), static_cast<RequestControllerBase*>(&masterHistoryApi)})
        api->handlerError.add(
            this, [this, api](const ErrorMessage& error) { handleErrorMessage(api->code(), api->type(), error); });
    playRounds->OnLoadData.add(this, [this] { request(playRounds, historyApi); });
    dealerRounds->OnLoadData.add(this, [this] { request(dealerRounds, masterHistoryApi); });
    tgTabHistory->onClick.add(this, [this] { showTab(false); });
    tgTabMasterHistory->onClick.add(this, [this] { showTab(true); });
}

void XocDiaHistoryView::onActivated()
{
    UIPopUp::onActivated();
    showTab(false);
}

void XocDiaHistoryView::showTab(bool isDealer)
{
    tgTabHistory->setOn(!isDealer);
    tgTabMasterHistory->setOn(isDealer);
    playRounds->setVisible(!isDealer);
    dealerRounds->setVisible(isDealer);
    if (isDealer)
        request(dealerRounds, masterHistoryApi);
    else
        request(playRounds, historyApi);
}

void XocDiaHistoryView::request(Rounds& list, auto& api)
{
    const ClientConfigs& client = clientConfigs();
    list->showLoading();
    // Without a login, the request carries the id of a default User.
    api.sendRequest(loggedInUser().value_or(User()).userId, client.GameId(), client.BetType);
}
