// What the table's logic asks of the table's view: everything that the server says is shown through these.
#pragma once

#include "network/user.h"
#include "network/xdg.h"

class XocDiaUIInterface {
public:
    virtual void UpdateRoomInfo(const xdg::XocDiaGamePlayInfo& info) = 0;
    virtual void UserJoinRoom(const xdg::XocDiaGamePlayInfo& info) = 0;
    virtual void UserOutRoom() = 0;
    virtual void UpdateUserSeatDown(int seatId, const xdg::Player& player) = 0;
    virtual void UpdateUserStandUp(const QString& userId) = 0;
    virtual void UpdateUserMoney(int seatId, const xdg::Player& player, Money totalMoneyBet) = 0;
    virtual void MoveCashToSlot(int slotId, Money bet, int seatId, const QString& userId) = 0;
    // The door's total after the return; 0 for a door that is not there.
    virtual Money MoveCashToSeat(Money bet, Money totalBet, int slotId, const QString& userId) = 0;
    virtual void UpdatePlayerBet(const xdg::Player& player, const xdg::Bet& bet) = 0;
    // None frees the seat.
    virtual void UpdatePlayerSeat(int seatId, const std::optional<xdg::Player>& player) = 0;
    virtual void PlayerOpenBowl(const QList<int>& coins, const QString& opener) = 0;
    virtual void PlayerBuySlot(const xdg::BuySlotPush& purchase) = 0;
    virtual void NotifyMasterSellSlot(const xdg::Step& step, int slotId) = 0;
    virtual void BuySlotSuccess(const User& buyer) = 0;
    virtual void Pay(const xdg::PayResponse& pay) = 0;
    virtual void NotifyMasterRequested() = 0;
    virtual void StepChange(const xdg::Step& step) = 0;
    virtual void NotifyMasterSellSlotSuccess(int slotId) = 0;
    virtual void PushMasterSellSlotSuccess(int slotId) = 0;
    virtual void ShowPlayerChatMessage(const QString& userId, const QString& message) = 0;
    virtual void UpdateNumberPlayerView(int standCount) = 0;
    virtual void ShowErrorInfomation(const QString& message) = 0;
    // Turns the ring of seats so that the player's seat comes to the centre.
    virtual void TweenPosition(int seatId, bool isReconnected) = 0;
    virtual void ClearChips() = 0;
    // The server has passed the invitation to this seat on.
    virtual void InvitationSent(int seatId) = 0;

    // What the bottom bar shows of the round.
    virtual void SetListBet(const QList<Money>& values) = 0;
    virtual void ShowBtnDatLai(bool isShown) = 0;
    virtual void SetCurrentBet(Money even, Money odd) = 0;
    virtual void UpdateOwnMoney(Money money, Money totalMoneyBet) = 0;

protected:
    ~XocDiaUIInterface() = default;
};
