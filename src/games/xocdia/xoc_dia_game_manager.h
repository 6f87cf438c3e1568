// The logic of one Xoc Dia table. It owns the table's controllers, keeps what the server has said of the table in
// its models, turns the player's taps into requests once the step and the balance allow them, and has the view show
// every reply and push. It decides no outcome: the server's word is applied as it comes.
#pragma once

#include "controllers/api/cha.h"
#include "controllers/api/sys.h"
#include "controllers/api/xdg.h"
#include "games/common/own_bets.h"
#include "games/common/room_entry_api.h"
#include "games/xocdia/xoc_dia_models.h"
#include "games/xocdia/xoc_dia_ui.h"

// Each request or push object below is built with this manager and the method that takes its
// result, so the member list doubles as the table of which message leads where. A new message
// needs a member here and a handler.
class XocDiaGameManager : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // Call it before start: without a view an entry stops early and leaves the models unfilled.
    // The pointer is borrowed, not owned.
    void bind(XocDiaUIInterface* view) { ui = view; }
    // Enters the table in whichever of the three ways the lobby asked for.
    void start();

    void RoomEnter();
    void RoomReconnect(qint64 roomId, const QString& sessionId);
    void RoomGetInvited();
    void OutRoom();
    void SeatJoin(int seatId);
    void SeatJoinRandom();
    void SeatStandUp();
    void Bet(Money cash, int slotId);
    void CancelBet();
    void UserBetByList(const OwnBets& bets);
    // Sends the bets that handleStep put aside at the last Idle step, as one request.
    void ReBet() { UserBetByList(lstBetOld); }
    // Sends the round's own bets once more on top of those already lying: 100 on a door asks for
    // another 100, which makes 200.
    void DoubleBet() { UserBetByList(lstBet); }
    void MasterRequest(int seatId);
    void SellSlot(int sellType);
    // Goes through SellSlot and so is bound to the Master step as well.
    void CanCua() { SellSlot(xdg::XDG12_Request::Can); }
    void BuySlot(int slotId);
    void Chat(const QString& text);
    void InviteUser(int seatId);
    void ForceShakeBowl();
    // Asks the server to lift the bowl; nothing here follows from the answer.
    void OpenBowl();
    // Enters the table again with what the last session left, after the chips on the doors are cleared.
    void Reconnect();
    // What the door holds in all, as the models have it; 0 for a door that is not there.
    Money GetTotalBetForSlot(int slotId);
    // For the dealer's two sums alone; the doors' own totals in the models are not touched.
    void ClearCountBetEvenOdd() { totalBetEven = totalBetOdd = 0; }

    qint64 GetRoomId() const { return roomId; }
    const xdg::Step& step() const { return currentStep; }
    // This and the next two hand out the live models, not copies, so a change made through them
    // alters what the manager checks and draws.
    xdg::SeatManager& seats() { return seatManager; }
    xdg::SlotManager& doors() { return slotManager; }
    xdg::PlayerManager& players() { return playerManager; }
    const OwnBets& roundBets() const { return lstBet; }
    const OwnBets& lastRoundBets() const { return lstBetOld; }

    void handleErrorMessage(const QString& code, int type, const ErrorMessage& error) override;

protected:
    void AwakeView() override;

private:
    QString ownId() const;
    void setOwnBalance(Money amount);
    void showInStrip(const ErrorMessage& error);
    // The shared part of the single and the batch reply. It leaves the client's balance to its
    // callers, which set it once at the end.
    void applyOwnBet(const xdg::Bet& bet);
    void UpdateRoomInfo(const xdg::XocDiaGamePlayInfo& info);
    void takeOwnBalance(const xdg::XocDiaGamePlayInfo& info);
    // False when there is no view to draw on.
    bool drawEntry(const xdg::XocDiaGamePlayInfo& info, bool isReentry);

    void handleXocDiaGamePlayInfoResponse(const xdg::XocDiaGamePlayInfo& info);
    void handleReconnectResponse(const xdg::XocDiaGamePlayInfo& info);
    void handlePlayerMasterJoin(const xdg::XocDiaGamePlayInfo& info);
    void handleStep(const xdg::Step& step);
    void handlePlayerBuySlotStep(const xdg::BuySlotStepPush& push);
    void handleDicePush(const xdg::DiceInfo& info);
    void handleBetResponse(const xdg::Bet& bet);
    void handlePlayerBet(const xdg::Bet& bet);
    void MultiBetResponse(const xdg::MultiBet& bets);
    void MultiBetPush(const xdg::MultiBet& bets);
    void handleCancelBetResponse(const xdg::CancelBetResponse& cancel);
    void handlePlayerCancelBet(const xdg::CancelBetResponse& cancel);
    void handlePlayerBuySlot(const xdg::BuySlotPush& push);
    void handlePayPush(const xdg::PayResponse& pay);
    void HandlePlayerJoint(const xdg::RoomPlayer& joined);
    void handlePlayerOut(const xdg::RoomPlayer& left);
    void handlePlayerSeatDown(const xdg::RoomPlayer& seated);
    void handlePlayerStandUp(const xdg::RoomPlayer& stood);
    void handlePlayerChatPush(const CHA0_Push& line);
    void ForceRoomOutPush(const ROM6_Push& push);
    void MasterNeedCashInPush(const ServerMessage& push);
    void ForceStandUpPush(const ServerMessage& push);
    void ForceOutGamePush(const ServerMessage& push);
    void handleMasterRequestError(const ErrorMessage& error);

    // Null until bind is called; the handlers test it before each use, so messages may arrive
    // earlier.
    XocDiaUIInterface* ui = nullptr;

    RoomEnterApi<xdg::XocDiaGamePlayInfo> roomEnterApi{this, &XocDiaGameManager::handleXocDiaGamePlayInfoResponse};
    // The way out that the player asked for: the view closes on the server's OK. When the server
    // puts him out, the force-out handlers close it instead.
    RoomOutApi roomOutApi{this, [this](const OkResponse&) {
                              if (ui)
                                  ui->UserOutRoom();
                          }};
    RoomReconnectApi<xdg::XocDiaGamePlayInfo> roomReconnectApi{this, &XocDiaGameManager::handleReconnectResponse};
    GetInvitedRoomApi<xdg::XocDiaGamePlayInfo> getInvitedRoomApi{this,
                                                                 &XocDiaGameManager::handleXocDiaGamePlayInfoResponse};
    InviteUserApi inviteUserApi{this, [this](const OkResponse&) {
                                    if (ui)
                                        ui->InvitationSent(invitedSeat);
                                }};
    // The seat of the latest InviteUser call, read when its OK arrives.
    int invitedSeat = 0;
    // Bets, batches and cancels pass their errors to showInStrip, so a refusal appears as a line
    // on the table rather than through the general error handling.
    XDGBetApi betApi{this, &XocDiaGameManager::handleBetResponse, &XocDiaGameManager::showInStrip};
    XDGMultiBetApi multiBetApi{this, &XocDiaGameManager::MultiBetResponse, &XocDiaGameManager::showInStrip};
    XDGCancelBetApi cancelBetApi{this, &XocDiaGameManager::handleCancelBetResponse, &XocDiaGameManager::showInStrip};
    XDGSeatJoinApi seatJointApi{this, &XocDiaGameManager::handlePlayerSeatDown};
    XDGSeatStandUpApi seatStandUpApi{this, &XocDiaGameManager::handlePlayerStandUp};
    // An OK here means only that the request was taken. The change of dealer itself comes with the
    // push handled by handlePlayerMasterJoin.
    XDGMasterRequestApi masterRequestApi{this,
                                         [this](const OkResponse&) {
                                             if (ui)
                                                 ui->NotifyMasterRequested();
                                         },
                                         &XocDiaGameManager::handleMasterRequestError};
    // The dealer's own reply; what the rest of the table hears of a sale comes through
    // sellSlotPushApi and another view method.
    XDGSellSlotApi sellSlotApi{this, [this](const xdg::SellSlotResponse& sold) {
                                   if (ui)
                                       ui->NotifyMasterSellSlotSuccess(sold.slotId);
                               }};
    // Only the view is told here; the buyer's money in the models is set by handlePlayerBuySlot
    // when the push arrives.
    XDGBuySlotApi buySlotApi{this, [this](const User& buyer) {
                                 if (ui)
                                     ui->BuySlotSuccess(buyer);
                             }};
    // No reply handler is given, since Chat has already shown the line.
    ChatApi chatApi{this};
    XDGSkipIdleApi skipIDLEApi{this};
    XDGUserBowlApi userBowlApi{this};

    XDGUserJoinPushApi userJointPushApi{this, &XocDiaGameManager::HandlePlayerJoint};
    XDGUserOutPushApi userOutPushApi{this, &XocDiaGameManager::handlePlayerOut};
    XDGStepPushApi stepPushApi{this, &XocDiaGameManager::handleStep};
    XDGUserBetPushApi userBetPushApi{this, &XocDiaGameManager::handlePlayerBet};
    XDGMultiBetPushApi multiBetPushApi{this, &XocDiaGameManager::MultiBetPush};
    XDGPayPushApi payPushApi{this, &XocDiaGameManager::handlePayPush};
    XDGCancelPushApi cancelPushApi{this, &XocDiaGameManager::handlePlayerCancelBet};
    // Received and deliberately left without effect; the opening of the bowl is drawn from
    // handleDicePush, which has the dice and the user's name.
    XDGUserBowlPushApi userBowlPushApi{this, [](const xdg::UserBowl&) {}};
    XDGDicePushApi dicePushApi{this, &XocDiaGameManager::handleDicePush};
    XDGSellSlotPushApi sellSlotPushApi{this, [this](const xdg::SellSlotResponse& sold) {
                                           if (ui)
                                               ui->PushMasterSellSlotSuccess(sold.slotId);
                                       }};
    XDGBuySlotPushApi buySlotPushApi{this, &XocDiaGameManager::handlePlayerBuySlot};
    // Shares its handler with seatJointApi, as standPushApi does with seatStandUpApi, so both
    // sources change the models in the same way.
    XDGSeatJoinPushApi seatJoinPushApi{this, &XocDiaGameManager::handlePlayerSeatDown};
    XDGStandPushApi standPushApi{this, &XocDiaGameManager::handlePlayerStandUp};
    // Brings a whole table record rather than one player, which is why its handler refills every
    // model.
    XDGSeatJointMasterPushApi seatJointMasterPushApi{this, &XocDiaGameManager::handlePlayerMasterJoin};
    XDGBuySlotStepPushApi buySlotStepPushApi{this, &XocDiaGameManager::handlePlayerBuySlotStep};
    PlayerChatPushApi playerChatPushApi{this, &XocDiaGameManager::handlePlayerChatPush};
    ForceRoomOutPushApi forceRoomOutApi{this, &XocDiaGameManager::ForceRoomOutPush};
    MasterNeedCashInPushApi masterNeedCashInPushApi{this, &XocDiaGameManager::MasterNeedCashInPush};
    ForceStandUpPushApi forceStandUpPushApi{this, &XocDiaGameManager::ForceStandUpPush};
    ForceOutGamePushApi forceOutGamePushApi{this, &XocDiaGameManager::ForceOutGamePush};

    QList<Money> betValues;
    // The gate for bets, cancels, selling and buying. Entry, step, buy-slot and dice messages all
    // set it, so a new message that carries a step must do so too.
    xdg::Step currentStep;
    xdg::SeatManager seatManager;
    xdg::PlayerManager playerManager;
    xdg::SlotManager slotManager;
    qint64 roomId = 0;
    // The player's accepted bets of this round, added on a reply and never on the tap; emptied by
    // a cancel and handed over at Idle.
    OwnBets lstBet;
    // The last round's bets. A cancel does not touch them, so re-betting stays possible in the
    // same round.
    OwnBets lstBetOld;

public:
    // What lies on even and odd, kept up only while the player is the dealer. Entry sets both from
    // the models; bets and cancels on those two doors then replace one at a time, and the view
    // gets the pair.
    Money totalBetEven = 0;
    Money totalBetOdd = 0;
};
