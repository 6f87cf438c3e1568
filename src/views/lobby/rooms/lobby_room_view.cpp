/*
 * Lists the stakes of one currency and enters a room at the one that is tapped. Showing the popup,
 * switching currency and retrying all go through requestStakes, which clears the old rows before
 * it asks for new ones.
 */
#include "views/lobby/rooms/lobby_room_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "hub/lobby.h"
#include "ui/scene_manager.h"

namespace {
constexpr qsizetype mostStakes = 100;
} // namespace

void LobbyRoomView::AwakeView()
{
    btnKim->onClick.add(this, [this] { OnSwitchKim(MoneyType::Main); });
    btnKimKhoa->onClick.add(this, [this] { OnSwitchKim(MoneyType::Second); });
    status->onRetry.add(this, &LobbyRoomView::requestStakes);
}

void LobbyRoomView::onActivated()
{
    UIPopUp::onActivated();
    btnKim->setText(serverConfigs().Gold);
    btnKimKhoa->setText(serverConfigs().Silver);
    requestStakes();
}

void LobbyRoomView::onDeactivated()
{
    UIPopUp::onDeactivated();
    lstRoom.despawnAll();
}

void LobbyRoomView::OnSwitchKim(int moneyType)
{
    // Set before the request, which sends it, and before the rows are bound, which carry it.
    roomType = moneyType;
    requestStakes();
    // Has the money display follow the currency now picked.
    if (const std::optional<User>& user = clientConfigs().User)
        Broadcast::UpdateUserMoney(user->balance(moneyType), moneyType);
}

void LobbyRoomView::requestStakes()
{
    lstRoom.despawnAll();
    status->showLoading();
    // emplace destroys the previous request object before it builds the new one.
    roomByBetListApi.emplace(this, &LobbyRoomView::RoomByBetResponse);
    roomByBetListApi->sendRequest(roomType);
}

void LobbyRoomView::RoomByBetResponse(const QList<Money>& bets)
{
    // The limit applies before the filter: of 120 stakes the first 100 are looked at, and if 5 of
    // those are not positive, 95 rows appear.
    for (const Money bet : bets.mid(0, mostStakes)) {
        if (bet > 0)
            lstRoom.spawn(roomContent)->bind({bet, roomType}, {this, &LobbyRoomView::GoRoomByBet});
    }
    // Counts the rows and not the answer, so a list with no usable stake is reported as empty.
    status->showLoaded(lstRoom.spawnedCount());
}

void LobbyRoomView::handleErrorMessage(const QString& code, int type, const ErrorMessage& errorMessage)
{
    status->showFailed();
    UIPopUp::handleErrorMessage(code, type, errorMessage);
}

void LobbyRoomView::GoRoomByBet(Money bet)
{
    // HideDialog goes along as a callback, so the popup is not closed here but left to the lobby's
    // entering.
    if (auto* lobby = SceneManager::active<Lobby>())
        lobby->enterRoomByBet(bet, roomType, {this, &LobbyRoomView::HideDialog});
}
