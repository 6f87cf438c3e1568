/*
 * Runs one table between the server and the view. Taps become requests, several of them only after
 * a check of the step, seat or balance, and replies and pushes generally update the player, seat
 * and door models before the view is told. The ways into the table meet in drawEntry, which
 * rebuilds those models from the server's record. The player's own money is held twice, in the
 * table's Player record and in the client's User, and the handlers of his bets, cancels and
 * payouts write both.
 */
#include "games/xocdia/xoc_dia_game_manager.h"

#include "config/client_configs.h"
#include "core/broadcast_manager.h"
#include "core/log_manager.h"
#include "games/common/steps.h"
#include "hub/screen_names.h"
#include "hub/top_manager.h"
#include "session/scene_base.h"
#include "session/scene_loading.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/sound/audio_manager.h"

using namespace xdg;

namespace {

// The server's error code that handleMasterRequestError answers with an offer to top up instead of
// the usual error handling.
constexpr int notEnoughToDeal = 1003;
// Multiplies the table's stake in an invitation: with ODDS at 100, InviteUser sends 100 and 2000.
constexpr int invitedStakes = 20;

// The quick top-up where there is one, else the wallet.
void offerQuickCashIn()
{
    if (Screens::has(ScreenName::quickCashIn))
        TopManager::ShowQuickCashIn();
    else
        BroadcastManager<CashInRequest>::BroadcastMessage({});
}

void offerCashIn(const QString& message)
{
    DialogManager::ShowPopupDialog({.dialogType = DialogType::OK_CANCEL,
                                    .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                                    .content = message,
                                    .okCallback = {&DialogManager::Instance(), offerQuickCashIn}});
}

bool isStage(UserStage stage)
{
    return clientConfigs().Stage == stage;
}

// The session that the server knows the player's seat by: the one the last run left, or, on a first run, this one.
QString sessionToReenter()
{
    const ClientConfigs& client = clientConfigs();
    // The condition covers both tests: the user's session is taken only if no old one is kept and
    // a user exists. With neither, the empty OldSessionId is returned.
    return client.OldSessionId.isEmpty() && client.User ? client.User->sessionId : client.OldSessionId;
}

} // namespace

void XocDiaGameManager::AwakeView()
{
    AudioManager::PlayTheme(SoundTheme::InGame);
}

QString XocDiaGameManager::ownId() const
{
    return clientConfigs().User ? clientConfigs().User->userId : QString();
}

// Writes the client's own record under the chosen money type and does nothing when no user is
// present. The Player record at the table is separate, so callers that change the balance set that
// one themselves.
void XocDiaGameManager::setOwnBalance(Money amount)
{
    if (std::optional<User>& user = clientConfigs().User)
        user->setBalance(clientConfigs().BetType, amount);
}

void XocDiaGameManager::showInStrip(const ErrorMessage& error)
{
    DialogManager::ShowLoading(false);
    // An error without text still has to say something, so the general format error stands in for
    // it.
    if (ui)
        ui->ShowErrorInfomation(error.message.isEmpty() ? ApiErrorConfig::API_FORMAT_ERROR.message : error.message);
}

void XocDiaGameManager::handleErrorMessage(const QString& code, int type, const ErrorMessage& error)
{
    ViewBase::handleErrorMessage(code, type, error);
}

void XocDiaGameManager::start()
{
    ClientConfigs& client = clientConfigs();
    // Re-entry wins over an invitation when both flags are set. The invitation flag is cleared
    // before the request goes out, so a later start does not use the same invitation again.
    if (client.IsReconnected) {
        RoomReconnect(client.RoomId, sessionToReenter());
    } else if (client.IsInvited) {
        client.IsInvited = false;
        RoomGetInvited();
    } else {
        RoomEnter();
    }
}

void XocDiaGameManager::RoomEnter()
{
    LogManager::LogNormal("RoomEnter");
    const ClientConfigs& client = clientConfigs();
    roomEnterApi.sendRequest(client.ODDS, client.BetType, client.GameId());
}

void XocDiaGameManager::RoomReconnect(qint64 id, const QString& sessionId)
{
    // Kept before the reply arrives, so a request made meanwhile already names this room;
    // drawEntry later overwrites it with the id in the reply.
    roomId = id;
    roomReconnectApi.sendRequest(int(id), sessionId);
}

void XocDiaGameManager::RoomGetInvited()
{
    getInvitedRoomApi.sendRequest(int(clientConfigs().RoomId), clientConfigs().SeatIdInvite);
}

void XocDiaGameManager::OutRoom()
{
    // The view is not closed here: the reply handler of roomOutApi does that once the server has
    // agreed.
    roomOutApi.sendRequest(int(roomId));
}

// Replaces the step and all three models at once, so nothing of the earlier state should be relied
// on afterwards. Entry uses it, and so does the push that a dealer has sat down.
void XocDiaGameManager::UpdateRoomInfo(const XocDiaGamePlayInfo& info)
{
    betValues = info.betValues;
    currentStep = info.current;
    playerManager.Init(info.players);
    seatManager.initSeat(info.seats);
    slotManager.init(info.slots_);
}

// Needs UpdateRoomInfo to have run, since it looks the player up in the new models. The money
// types must match, or a balance in one type would be stored under the other.
void XocDiaGameManager::takeOwnBalance(const XocDiaGamePlayInfo& info)
{
    // A payout that came while the player was away from the table is in the table's record of him.
    if (const Player* own = playerManager.GetPlayer(ownId()); own && info.moneyType == clientConfigs().BetType)
        setOwnBalance(own->money);
}

// Shared by entry, invitation and re-entry. The order matters: the dealer's sums are zeroed first,
// the models filled next, and only then are the balance, the seat and the door totals read from
// them. Without a view it stops once roomId is set, and the models stay as they were.
bool XocDiaGameManager::drawEntry(const XocDiaGamePlayInfo& info, bool isReentry)
{
    DialogManager::ShowLoading(false);
    ClearCountBetEvenOdd();
    roomId = info.roomId;
    if (!ui)
        return false;
    ui->SetListBet(info.betValues);
    UpdateRoomInfo(info);
    takeOwnBalance(info);
    ui->UserJoinRoom(info);
    ui->UpdateNumberPlayerView(info.standCount);
    // A player with no seat, or with a seat id of 0 or less, is left out: there is no place of his
    // to move to.
    if (const Seat* seat = seatManager.GetSeatForUserId(ownId()); seat && seat->id > 0)
        ui->TweenPosition(seat->id, isReentry);
    // A dealer who comes back must see what he may sell.
    if (isStage(UserStage::MASTER)) {
        // Read back from the models because the sums were cleared above; a door that is not there
        // counts as 0.
        totalBetEven = slotManager.GetSlot(XDDoor::Even) ? slotManager.GetSlot(XDDoor::Even)->GetTotalBet() : 0;
        totalBetOdd = slotManager.GetSlot(XDDoor::Odd) ? slotManager.GetSlot(XDDoor::Odd)->GetTotalBet() : 0;
        ui->SetCurrentBet(totalBetEven, totalBetOdd);
    }
    return true;
}

void XocDiaGameManager::handleXocDiaGamePlayInfoResponse(const XocDiaGamePlayInfo& info)
{
    drawEntry(info, false);
}

void XocDiaGameManager::handleReconnectResponse(const XocDiaGamePlayInfo& info)
{
    ClientConfigs& client = clientConfigs();
    // Must precede drawEntry: takeOwnBalance compares the table's money type with this one and
    // would skip the balance if the client still had another type chosen.
    client.BetType = info.moneyType;
    if (!drawEntry(info, true))
        return;
    // The smallest index of the bet list serves as the table's stake, which later invitations and
    // entries send. With 100, 500, 1000 it becomes 100; an empty list or a first value of 0 keeps
    // the old one.
    if (!info.betValues.isEmpty() && info.betValues.first() > 0)
        client.ODDS = info.betValues.first();
    if (client.User)
        ui->UpdateOwnMoney(client.User->balance(client.BetType), info.totalUserBet);
}

void XocDiaGameManager::handlePlayerMasterJoin(const XocDiaGamePlayInfo& info)
{
    UpdateRoomInfo(info);
    if (ui)
        ui->UpdateRoomInfo(info);
}

void XocDiaGameManager::handleStep(const Step& step)
{
    currentStep = step;
    LogManager::LogNormal(" handle step " + QString::number(step.index));
    if (ui)
        ui->StepChange(step);
    // The round's bets become the last round's on Idle, which is what ReBet sends. The Bet step
    // then lights the re-bet button only if that list holds something; this comes after
    // StepChange, so it has the last word on the button.
    if (step.index == int(Steps::Idle)) {
        lstBet.moveTo(lstBetOld);
    } else if (step.index == int(Steps::Bet) && ui) {
        ui->ShowBtnDatLai(!lstBetOld.isEmpty());
    }
}

void XocDiaGameManager::handlePlayerBuySlotStep(const BuySlotStepPush& push)
{
    // Set directly, without handleStep, so StepChange is not called and the bet lists stay put.
    // BuySlot relies on this step being current.
    currentStep = push.step;
    if (ui)
        ui->NotifyMasterSellSlot(push.step, push.slotId);
}

void XocDiaGameManager::handleDicePush(const DiceInfo& info)
{
    currentStep = info.step;
    if (ui)
        ui->PlayerOpenBowl(info.dices, info.userBowl.userName);
}

void XocDiaGameManager::Bet(Money cash, int slotId)
{
    const Player* own = playerManager.GetPlayer(ownId());
    const Money money = own ? own->money : 0;
    // Checked against the table's record of the player, not the client's. With 500 in hand a bet
    // of 500 goes out, while 501, 0, an unknown player or the Idle step only leaves a log line.
    if (cash > 0 && own && money >= cash && currentStep.index != int(Steps::Idle)) {
        betApi.sendRequest(int(roomId), ownId(), slotId, cash);
        return;
    }
    LogManager::LogError(
        QString("user.money: %1, cash: %2, currentStep.index: %3").arg(money).arg(cash).arg(currentStep.index));
}

// Takes one accepted bet, from a single reply or from a batch. bet.cash is the balance after the
// bet, so it replaces the money and is not subtracted from it. The re-bet button goes dark because
// the round now has bets of its own.
void XocDiaGameManager::applyOwnBet(const xdg::Bet& bet)
{
    lstBet.add(bet.slotId, bet.bet);
    if (!ui)
        return;
    ui->ShowBtnDatLai(false);
    const int seatId = seatManager.seatIdOf(bet.userId);
    Player* own = playerManager.GetPlayer(ownId());
    DoorStakes* door = slotManager.GetSlot(bet.slotId);
    if (own && door) {
        own->money = bet.cash;
        door->UserBet(ownId(), bet.bet);
        ui->UpdatePlayerBet(*own, bet);
        ui->MoveCashToSlot(bet.slotId, bet.bet, seatId, ownId());
        ui->UpdateUserMoney(seatId, *own, bet.totalUserBet);
    }
}

void XocDiaGameManager::handleBetResponse(const xdg::Bet& bet)
{
    applyOwnBet(bet);
    setOwnBalance(bet.cash);
}

// Other players' bets, one at a time or out of a batch. The player and the door must both be known
// for anything to be drawn.
void XocDiaGameManager::handlePlayerBet(const xdg::Bet& bet)
{
    Player* player = playerManager.GetPlayer(bet.userId);
    DoorStakes* door = slotManager.GetSlot(bet.slotId);
    if (player && door && ui) {
        const int seatId = seatManager.seatIdOf(bet.userId);
        player->money = bet.cash;
        door->UserBet(bet.userId, bet.bet);
        ui->UpdatePlayerBet(*player, bet);
        ui->MoveCashToSlot(bet.slotId, bet.bet, seatId, bet.userId);
        ui->UpdateUserMoney(seatId, *player, 0);
    }
    // Only a dealer needs the two sums. totalBet is the door's whole total, so it is assigned: 300
    // on even followed by a push saying 450 gives 450, not 750.
    if (isStage(UserStage::MASTER) && (bet.slotId == XDDoor::Even || bet.slotId == XDDoor::Odd) && ui) {
        (bet.slotId == XDDoor::Even ? totalBetEven : totalBetOdd) = bet.totalBet;
        ui->SetCurrentBet(totalBetEven, totalBetOdd);
    }
}

void XocDiaGameManager::UserBetByList(const OwnBets& bets)
{
    QList<BetInfo> betInfo;
    // One entry for each door, sent as a single request: 100 on one door and 200 on another make a
    // list of two.
    for (const auto& [door, amount] : bets.entries())
        betInfo.append({door, amount});
    multiBetApi.sendRequest(int(roomId), ownId(), betInfo);
}

void XocDiaGameManager::MultiBetResponse(const MultiBet& bets)
{
    for (const xdg::Bet& bet : bets.bets)
        applyOwnBet(bet);
    // The client's balance is written once, from the batch's own figure, after every bet in it has
    // been applied.
    setOwnBalance(bets.cash);
}

void XocDiaGameManager::MultiBetPush(const MultiBet& bets)
{
    for (const xdg::Bet& bet : bets.bets)
        handlePlayerBet(bet);
}

void XocDiaGameManager::CancelBet()
{
    // Asked of the models, so a player with nothing on the doors sends no request.
    if (currentStep.index == int(Steps::Bet) && slotManager.IsUserBet(ownId()))
        cancelBetApi.sendRequest(int(roomId));
}

// Empties the player's stake on each door the server lists and sends the chips back. A door
// missing from the models is passed over. Afterwards the round's list is cleared, while the last
// round's list stays and can light the re-bet button again.
void XocDiaGameManager::handleCancelBetResponse(const CancelBetResponse& cancel)
{
    Player* own = playerManager.GetPlayer(ownId());
    for (const BetSlot& slot : cancel.slots_) {
        DoorStakes* door = slotManager.GetSlot(slot.slotId);
        if (!door)
            continue;
        door->clearUserBet(ownId());
        if (own)
            own->money = cancel.cash;
        if (ui)
            ui->MoveCashToSeat(slot.received, slot.total, slot.slotId, ownId());
    }
    if (ui) {
        ui->UpdateOwnMoney(own ? own->money : cancel.cash, 0);
        if (!lstBetOld.isEmpty())
            ui->ShowBtnDatLai(true);
    }
    lstBet.clear();
    setOwnBalance(cancel.cash);
}

void XocDiaGameManager::handlePlayerCancelBet(const CancelBetResponse& cancel)
{
    Player* player = playerManager.GetPlayer(cancel.userId);
    for (const BetSlot& slot : cancel.slots_) {
        DoorStakes* door = slotManager.GetSlot(slot.slotId);
        if (!door)
            continue;
        door->clearUserBet(cancel.userId);
        if (player)
            player->money = cancel.cash;
        // The door's new total is what the view hands back from the move, and the dealer's sums
        // are taken from it.
        const Money total = ui ? ui->MoveCashToSeat(slot.received, slot.total, slot.slotId, cancel.userId) : 0;
        if (isStage(UserStage::MASTER) && (slot.slotId == XDDoor::Even || slot.slotId == XDDoor::Odd) && ui) {
            (slot.slotId == XDDoor::Even ? totalBetEven : totalBetOdd) = total;
            ui->SetCurrentBet(totalBetEven, totalBetOdd);
        }
    }
}

void XocDiaGameManager::MasterRequest(int seatId)
{
    masterRequestApi.sendRequest(int(roomId), seatId);
}

void XocDiaGameManager::handleMasterRequestError(const ErrorMessage& error)
{
    LogManager::LogNormal("MessageCode: " + QString::number(error.code));
    if (error.code != notEnoughToDeal)
        return handleErrorMessage(masterRequestApi.code(), masterRequestApi.type(), error);
    // This branch does not reach the usual error handling, so it has to close the loading sign
    // itself.
    DialogManager::ShowLoading(false);
    offerCashIn(error.message);
}

void XocDiaGameManager::SellSlot(int sellType)
{
    // Selling and balancing both pass through here and are sent only in the Master step; at other
    // times the tap does nothing.
    if (currentStep.index == int(Steps::Master))
        sellSlotApi.sendRequest(int(roomId), sellType);
}

void XocDiaGameManager::BuySlot(int slotId)
{
    if (currentStep.index == int(Steps::MasterSell))
        buySlotApi.sendRequest(int(roomId), slotId, ownId());
}

void XocDiaGameManager::handlePlayerBuySlot(const BuySlotPush& push)
{
    // The buyer's balance is brought up to date first; the purchase is still shown when he is not
    // among the known players.
    if (Player* buyer = playerManager.GetPlayer(push.userId)) {
        buyer->money = push.money;
        if (ui)
            ui->UpdateUserMoney(seatManager.seatIdOf(push.userId), *buyer, 0);
    }
    if (ui)
        ui->PlayerBuySlot(push);
}

void XocDiaGameManager::handlePayPush(const PayResponse& pay)
{
    for (const PlayerResult& result : pay.players) {
        if (Player* player = playerManager.GetPlayer(result.userId))
            player->money = result.money;
        // At once, and unannounced: the chips that show it come later, and may never finish their flight.
        if (std::optional<User>& user = clientConfigs().User; user && result.userId == ownId())
            user->storeBalance(clientConfigs().BetType, result.money);
    }
    // Called after every result is stored, so the models already hold the final balances while the
    // payout is drawn.
    if (ui)
        ui->Pay(pay);
}

void XocDiaGameManager::HandlePlayerJoint(const RoomPlayer& joined)
{
    // The player joins the list whether or not he gets a seat; a seat is redrawn only when
    // UserJoin reports success.
    playerManager.AddPlayer(joined.player);
    if (seatManager.UserJoin(joined.player.userId, joined.player.seatId) && ui)
        ui->UpdatePlayerSeat(joined.player.seatId, joined.player);
    if (ui)
        ui->UpdateNumberPlayerView(joined.standCount);
}

void XocDiaGameManager::handlePlayerOut(const RoomPlayer& left)
{
    const QString& userId = left.player.userId;
    playerManager.RemovePlayer(userId);
    LogManager::LogError("Player out: " + userId);
    // Must be read before UserLeave, which takes the user off the seat; afterwards there would be
    // no seat id to draw as empty.
    const int seatId = seatManager.seatIdOf(userId);
    if (seatManager.UserLeave(userId) && ui)
        ui->UpdatePlayerSeat(seatId, std::nullopt);
    if (ui)
        ui->UpdateNumberPlayerView(left.standCount);
}

void XocDiaGameManager::SeatJoin(int seatId)
{
    const Seat* seat = seatManager.getSeat(seatId);
    LogManager::LogNormal(QString("seat join: %1, %2").arg(seat != nullptr).arg(seat && seat->Available()));
    if (seat && seat->Available())
        seatJointApi.sendRequest(int(roomId), seatId);
}

void XocDiaGameManager::SeatJoinRandom()
{
    // STAND in place of a seat number leaves the choice of seat to the server, so there is no seat
    // to test here as in SeatJoin.
    seatJointApi.sendRequest(int(roomId), XDSeat::STAND);
}

void XocDiaGameManager::SeatStandUp()
{
    if (const Seat* seat = seatManager.GetSeatForUserId(ownId()))
        seatStandUpApi.sendRequest(int(roomId), seat->id);
}

// Serves the reply to the player's own request and the push about others alike. If UserJoin
// refuses, nothing more changes, the count of onlookers included. A player already known only gets
// his new seat id, which keeps the rest of his record.
void XocDiaGameManager::handlePlayerSeatDown(const RoomPlayer& seated)
{
    Player player = seated.player;
    if (!seatManager.UserJoin(player.userId, player.seatId))
        return;
    if (Player* known = playerManager.GetPlayer(player.userId))
        known->seatId = player.seatId;
    else
        playerManager.AddPlayer(player);
    if (ui) {
        ui->UpdateUserSeatDown(player.seatId, player);
        ui->UpdateNumberPlayerView(seated.standCount);
    }
}

void XocDiaGameManager::handlePlayerStandUp(const RoomPlayer& stood)
{
    const QString& userId = stood.player.userId;
    seatManager.UserLeave(userId);
    // He stays in the player list, unlike after handlePlayerOut, because he is still in the room
    // and may bet or sit again.
    if (Player* known = playerManager.GetPlayer(userId))
        known->seatId = XDSeat::STAND;
    if (ui) {
        ui->UpdateUserStandUp(userId);
        ui->UpdateNumberPlayerView(stood.standCount);
    }
}

void XocDiaGameManager::Chat(const QString& text)
{
    if (text.isEmpty())
        return;
    chatApi.sendRequest(int(roomId), ownId(), text);
    // Shown at once, without waiting for the server.
    if (ui)
        ui->ShowPlayerChatMessage(ownId(), text);
}

void XocDiaGameManager::handlePlayerChatPush(const CHA0_Push& line)
{
    // Lines for another room are dropped, as are empty ones.
    if (line.message.isEmpty() || line.roomId != roomId)
        return;
    LogManager::LogNormal("Response chat: " + line.message);
    if (ui)
        ui->ShowPlayerChatMessage(line.userId, line.message);
}

void XocDiaGameManager::InviteUser(int seatId)
{
    const ClientConfigs& client = clientConfigs();
    // Remembered because the reply is a plain OK that names no seat, and the view has to be told
    // which one was invited.
    invitedSeat = seatId;
    inviteUserApi.send({roomId, client.ODDS, client.ODDS * invitedStakes, client.BetType, client.GameId(), seatId});
}

void XocDiaGameManager::ForceShakeBowl()
{
    skipIDLEApi.sendRequest(int(roomId));
}

void XocDiaGameManager::OpenBowl()
{
    userBowlApi.sendRequest(int(roomId));
}

void XocDiaGameManager::Reconnect()
{
    if (ui)
        ui->ClearChips();
    RoomReconnect(clientConfigs().RoomId, sessionToReenter());
}

Money XocDiaGameManager::GetTotalBetForSlot(int slotId)
{
    const DoorStakes* door = slotManager.GetSlot(slotId);
    return door ? door->GetTotalBet() : 0;
}

void XocDiaGameManager::ForceRoomOutPush(const ROM6_Push&)
{
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                                    .content = LanguageManager::LoadKey("XOCDIA_REMOVED"),
                                    .okCallback = {this, [this] {
                                                       // Tested when the button is pressed, not when the
                                                       // push arrives. The player leaves the table only
                                                       // after confirming.
                                                       if (ui)
                                                           ui->UserOutRoom();
                                                   }}});
}

void XocDiaGameManager::MasterNeedCashInPush(const ServerMessage& push)
{
    offerCashIn(push.message);
}

// Only tells the player why; the seat itself is freed by handlePlayerStandUp when that news comes.
void XocDiaGameManager::ForceStandUpPush(const ServerMessage& push)
{
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT"), .content = push.message});
}

// Like ForceRoomOutPush, but the text is the server's own.
void XocDiaGameManager::ForceOutGamePush(const ServerMessage& push)
{
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                                    .content = push.message,
                                    .okCallback = {this, [this] {
                                                       if (ui)
                                                           ui->UserOutRoom();
                                                   }}});
}
