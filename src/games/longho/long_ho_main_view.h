// The Long Ho window. It follows both rooms, keeps the player's balances right, and tells the felt what to show.
#pragma once

#include "controllers/api/hux.h"
#include "controllers/api/lho.h"
#include "controllers/api/rom.h"
#include "engine/widgets/toggle.h"
#include "games/longho/long_ho_table.h"
#include "hub/mini_game_select.h"
#include "ui/labels/step_countdown.h"

// Sits between the server and the table: the API members call the private handlers, these update
// roomInfo, and the table reads its state from there. What the player does on the table comes back
// through its signals and leaves as a request.
class LongHoMainView : public MiniGameSelect {
    Q_OBJECT
    QML_ELEMENT

public:
    void showGame() override;
    void CallReconnect() override;

    const TXMEntity& entity() const { return roomInfo; }

protected:
    void AwakeView() override;
    void OnBtnCloseClick() override;

private:
    // The room follows from the money type and is not stored, so the two cannot disagree.
    int shownRoomId() const { return moneyType == MoneyType::Main ? LhoRoomId::Kim : LhoRoomId::KimKhoa; }
    bool isShown(int roomId) const { return roomInfo.isSameRoom(roomId, shownRoomId()); }
    void showRoom();

    void SendUserBet(int slotId, Money amount);
    void SwitchMoneyType(int newType);
    void OnBtnBaoBaoClicked();
    void UpdateTimeView(int secondsLeft);

    void EnterResponse(const TXM0_Response& reply);
    void StepPush(const TXM2_Push& push);
    void BetResponse(const TXM3_Response& bet);
    void BetPush(const TXM3_Response& bet);
    // The common end of BetResponse and BetPush; callers have to check first that the room is
    // accepted and not yet settled.
    void showBet(const TXM3_Response& bet, bool isOwn);
    void PayPush(const LHO5_Push& push);
    Routine afterPayout(LHO5_Push push);
    void HuInfoReceived(const HuInfo& info);
    void LeaveResponse(const User& user);

    Ref<LongHoTable> table{this, "table"};
    Ref<Label> txtPot{this, "pot"};
    // Takes its text from pushes for the Kim room only, and is visible only if the server
    // configuration says so.
    Ref<Label> winUserMoney{this, "debugServer"};
    Refs<> lstLockBetItems{this, "lockMark"};
    Ref<> btnRoomTypeParent{this, "roomSwitch"};
    Ref<Toggle> btnPhinh{this, "roomMain"};
    Ref<Toggle> btnXu{this, "roomSecond"};
    Ref<UIButton> btnStorm{this, "storm"};
    Ref<UIButton> btnHistory{this, "tableHistory"};

    LhoEnterApi lhoEnterApi{this, &LongHoMainView::EnterResponse};
    // Shares its handler with lhoEnterApi, so a reconnect rebuilds a room in the same way as a
    // first entry.
    LhoReconnectApi lhoReconnectApi{this, &LongHoMainView::EnterResponse};
    LHOBetApi lhoBetApi{this, &LongHoMainView::BetResponse};
    LHOStepPushApi lhoStepPushApi{this, &LongHoMainView::StepPush};
    LHOPayPushApi lhoPayPushApi{this, &LongHoMainView::PayPush};
    LHOBetPushApi lhoBetPushApi{this, &LongHoMainView::BetPush};
    HuApi huApi{this, &LongHoMainView::HuInfoReceived};
    HuPushApi huPushApi{this, &LongHoMainView::HuInfoReceived};
    StormRegisterApi stormRegisterApi{this, [this](const StormRegisterResponse&) { isRegistedStorm = true; }};
    RoomMiniGameOutApi roomMiniGameOutApi{this, &LongHoMainView::LeaveResponse};

    // Decides the shown room, the currency of a bet and the entry of m_paid; change it through
    // SwitchMoneyType, which also redraws.
    int moneyType = MoneyType::Main;
    // The table keeps a pointer to this object after showRoom, so it must stay in place for as
    // long as the table is used.
    TXMEntity roomInfo{LhoRoomId::Kim,
                       LhoRoomId::KimKhoa,
                       {.isSecondAnyOtherRoom = true, .stepMovesBothRooms = true, .needsEntry = true}};
    // The last payout of each room, by money type, until the next round.
    std::array<std::optional<LHO5_Push>, 2> m_paid;
    bool isRegistedStorm = false;
    // Restarted by the NewRound and Bet steps and stopped by Balance; its ticks go to
    // UpdateTimeView.
    StepCountdown m_countdown;
    // The win, its balance, its road dot and the gold come later, also while the window is closed; they end at logout.
    RoutineScope m_payWaits;
};
