// The popup in which a Xoc Dia room is picked by its currency and stake.
#pragma once

#include "controllers/api/rol.h"
#include "engine/pool.h"
#include "engine/widgets/toggle.h"
#include "ui/lists/list_status.h"
#include "ui/views/ui_pop_up.h"
#include "views/lobby/rooms/room_by_bet_view.h"

class LobbyRoomView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    void handleErrorMessage(const QString& code, int type, const ErrorMessage& errorMessage) override;

protected:
    void AwakeView() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void OnSwitchKim(int moneyType);
    void requestStakes();
    void RoomByBetResponse(const QList<Money>& bets);
    void GoRoomByBet(Money bet);

    Ref<> roomContent{this, "stakes"};
    Ref<Toggle> btnKim{this, "mainCurrency"};
    Ref<Toggle> btnKimKhoa{this, "secondCurrency"};
    Ref<ListStatus> status{this, "listStatus"};

    // A new one for every request, so that the stakes of one currency are never shown under the other.
    std::optional<RoomByBetListApi> roomByBetListApi;
    Pool<RoomByBetView> lstRoom;
    int roomType = MoneyType::Main;
};
