#include "views/lobby/rooms/lobby_room_view.h"

#include "config/client_configs.h"
#include "core/broadcast.h"
#include "hub/lobby.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

namespace {
constexpr qsizetype mostStakes = 100;
} // namespace

void LobbyRoomView::AwakeView()
{
    btnKim->onClick.add(this, [this] { OnSwitchKim(MoneyType::Main); });
    btnKimKhoa->onClick.add(this, [this] { OnSwitchKim(MoneyType::Second); });
}

void LobbyRoomView::onActivated()
{
    UIPopUp::onActivated();
    requestStakes();
}

void LobbyRoomView::onDeactivated()
{
    UIPopUp::onDeactivated();
    lstRoom.despawnAll();
}

void LobbyRoomView::OnSwitchKim(int moneyType)
{
    roomType = moneyType;
    requestStakes();
    if (const std::optional<User>& user = clientConfigs().User)
        Broadcast::UpdateUserMoney(user->balance(moneyType), moneyType);
}

void LobbyRoomView::requestStakes()
{
    lstRoom.despawnAll();
    lblStatus->setText({});
    objLoading->setVisible(true);
    roomByBetListApi.emplace(this, &LobbyRoomView::RoomByBetResponse);
    roomByBetListApi->sendRequest(roomType);
}

void LobbyRoomView::RoomByBetResponse(const QList<Money>& bets)
{
    objLoading->setVisible(false);
    for (const Money bet : bets.mid(0, mostStakes)) {
        if (bet > 0)
            lstRoom.spawn(roomContent)->bind({bet, roomType}, {this, &LobbyRoomView::GoRoomByBet});
    }
    if (lstRoom.spawnedCount() == 0)
        lblStatus->setText(LanguageManager::LoadKey("ROOMS_EMPTY"));
}

void LobbyRoomView::handleErrorMessage(const QString& code, int type, const ErrorMessage& errorMessage)
{
    objLoading->setVisible(false);
    lblStatus->setText(LanguageManager::LoadKey("ROOMS_FAILED"));
    UIPopUp::handleErrorMessage(code, type, errorMessage);
}

void LobbyRoomView::GoRoomByBet(Money bet)
{
    if (auto* lobby = SceneManager::active<Lobby>())
        lobby->enterRoomByBet(bet, roomType, {this, &LobbyRoomView::HideDialog});
}
