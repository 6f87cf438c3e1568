/*
 * Runs two betting rooms, each with its own currency, and shows one at a time. Replies and pushes
 * are stored in txmEntity before TXMView is updated, so a switch of room can draw the other from
 * what is already known. The step pushes drive a countdown, and a payout for the room shown stops
 * it. Storing a balance and announcing it are separate acts: a payout stores the new balances at
 * once, and announceAfterReveal broadcasts them once the result has had time to show.
 */
#include "games/taixiu/mini_tai_xiu_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "games/common/round_detail_request.h"
#include "games/taixiu/tai_xiu_screens.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

namespace {

constexpr double revealTime = 10;
constexpr double shareDelay = 3;

// False when no user is known, so a true answer also means that the user record can be read.
bool isPlayer(const QString& userId)
{
    return clientConfigs().User && clientConfigs().User->userId == userId;
}

// Sends what the record holds now, so a new balance has to be stored before this is called.
void announceBalance(int moneyType)
{
    if (const std::optional<User>& user = clientConfigs().User)
        Broadcast::UpdateUserMoney(user->balance(moneyType), moneyType);
}

// Unannounced, so that no balance on the screen gives the result away before the dice do.
void storeBalancesSilently(const std::optional<UserResult>& balances)
{
    if (std::optional<User>& user = clientConfigs().User; user && balances) {
        user->storeBalance(MoneyType::Main, balances->money);
        user->storeBalance(MoneyType::Second, balances->money_k);
    }
}

// The events popup has the fuller list; without that feature the game's own one serves.
void showStreaks(bool ofLosses)
{
    // The game's own screen is told which streaks to show by a number: 0 for wins, 1 for losses.
    if (!Screens::has(ScreenName::streakEvent))
        Screens::open(TaiXiuScreen::streaks, int(ofLosses));
    else if (ofLosses)
        TopManager::ShowStreakLoser();
    else
        TopManager::ShowStreakWin();
}

} // namespace

void MiniTaiXiuMainView::AwakeView()
{
    tabMoney->setText(serverConfigs().Gold);
    tabMoneyK->setText(serverConfigs().Silver);
    tabMoney->onClick.add(this, [this] { SwitchView(TXMRoomId::Kim); });
    tabMoneyK->onClick.add(this, [this] { SwitchView(TXMRoomId::KimKhoa); });
    // The toggle stands for opening the bowl by hand, so automatic opening is its opposite.
    tgByHand->onValueChanged.add(this, [this](bool isOn) { TXMView->setAutoOpenBowl(!isOn); });
    btnChat->onClick.add(this, [this] { chatPannel->ShowDialog(); });
    bindPopups();

    TXMView->onBetConfirmed.add(this, &MiniTaiXiuMainView::SendUserBet);
    m_countdown.onTick.add(TXMView.get(), &TaiXiuMiniView::UpdateTimeView);
    // Without this, a payout wait still running at the end of the session would go on to announce
    // its balances and win.
    PlayerSession::Instance().onEnded.add(this, [this] { m_payWaits.stopAll(); });

    // Draws the room from what txmEntity holds so far; TXMEnterResponse draws it again when the
    // reply arrives.
    TXMView->showRoom(txmEntity, currentRoomId);
    // The second room is known from its pushes alone, until a resume enters it too.
    txmEnterAPI.sendRequest(TXMRoomId::Kim);
}

void MiniTaiXiuMainView::bindPopups()
{
    Screens::bind(btnGraphs, TaiXiuScreen::graphs);
    Screens::bind(btnTopPlayers, ScreenName::topTX, 0);
    Screens::bind(btnJackpots, TaiXiuScreen::jackpotWinners);
    // The currency is read at the click, not when the button is bound, so it follows a switch of
    // room.
    btnHistory->onClick.add(this, [this] { Screens::open(TaiXiuScreen::history, shownMoneyType()); });
    btnWinStreak->onClick.add(this, [] { showStreaks(false); });
    btnLoseStreak->onClick.add(this, [] { showStreaks(true); });
    TXMView->history()->onRoundClicked.add(this, [this](const RoundHistory& round) {
        Screens::open(TaiXiuScreen::roundDetail, RoundDetailRequest{round, shownMoneyType(), TXMView->history()});
    });
}

void MiniTaiXiuMainView::showGame()
{
    TXMView->RemoveAllBetItem();
    MiniGameSelect::showGame();
}

void MiniTaiXiuMainView::CallReconnect()
{
    txmEnterAPI.sendRequest(TXMRoomId::Kim);
    txmEnterAPI.sendRequest(TXMRoomId::KimKhoa);
}

void MiniTaiXiuMainView::handleErrorMessage(const QString& code, int type, const ErrorMessage& error)
{
    // A failed bet goes to the base class. Other errors, apart from the one passed over next, end
    // the loading display and are announced here.
    if (code.compare(txmBetAPI.code(), Qt::CaseInsensitive) == 0 && type == txmBetAPI.type())
        return MiniGameSelect::handleErrorMessage(code, type, error);
    if (code.compare("hux", Qt::CaseInsensitive) == 0 && type == 9)
        return;
    DialogManager::ShowLoading(false);
    // An error without a text of its own falls back to the general format error.
    DialogManager::announce(error.message.isEmpty() ? ApiErrorConfig::API_FORMAT_ERROR.message : error.message);
}

void MiniTaiXiuMainView::onDeactivated()
{
    TXMView->RemoveAllBetItem();
    // A display with room for one currency shows the one announced last, so the scene underneath gets its own back.
    const bool playsSecond = !SceneManager::active<Lobby>() && clientConfigs().BetType != MoneyType::Main;
    // With the lobby active the main currency is announced whatever BetType says; elsewhere the
    // second one is, unless BetType is the main one.
    announceBalance(playsSecond ? MoneyType::Second : MoneyType::Main);
    MiniGameSelect::onDeactivated();
}

void MiniTaiXiuMainView::SwitchView(int newRoomId)
{
    // Done before the comparison, so choosing the room already shown still clears the bet items.
    TXMView->RemoveAllBetItem();
    if (std::exchange(currentRoomId, newRoomId) == newRoomId)
        return;
    // One countdown serves both rooms, so it may still be running for the other when the room to
    // be shown is already settled.
    if (txmEntity.room(newRoomId).isSettled())
        m_countdown.stop();
    TXMView->showRoom(txmEntity, newRoomId);
    announceBalance(shownMoneyType());
}

void MiniTaiXiuMainView::SendUserBet(int slotId, Money bet)
{
    if (const std::optional<User>& user = clientConfigs().User)
        txmBetAPI.sendRequest(currentRoomId, slotId, user->userId, bet, shownMoneyType());
}

void MiniTaiXiuMainView::TXMEnterResponse(const TXM0_Response& reply)
{
    txmEntity.enter(reply);
    // The reply is passed on as a step push, so that a room joined in mid-round starts its
    // countdown and view by the same path as later steps. The room is entered first, so the step
    // acts on the state just received.
    TXMStepPush({reply.step, reply.roomId, 0, reply.roundId});
    // The other room's reply ends here: its state is stored, ready for SwitchView, but the chat
    // and the view stay with the room shown.
    if (reply.roomId != currentRoomId)
        return;
    chatPannel->setRoomId(reply.roomId);
    TXMView->showRoom(txmEntity, currentRoomId);
}

void MiniTaiXiuMainView::TXMStepPush(const TXM2_Push& push)
{
    debugServer->setVisible(serverConfigs().IsShowWinUserMoney);
    if (push.roomId == TXMRoomId::Kim)
        debugServer->setText(QString::number(push.winUserMoney));

    // Stored before the view is told, so that the view finds the new step in the room.
    txmEntity.step(push);
    const QString& step = push.step.state;
    if (step == TXMState::NewRound)
        TXMView->ResetUI();
    else if (step == TXMState::Bet && isShown(push.roomId))
        TXMView->StartBet();
    // Other steps leave the countdown as it is. The push's room is not tested, as the two rooms
    // share one countdown.
    if (step == TXMState::NewRound || step == TXMState::Bet || step == TXMState::Balance)
        m_countdown.restart(push.step);
    TXMView->TXMStepPush(push);
}

void MiniTaiXiuMainView::TXMBetResponse(const TXM3_Response& bet)
{
    // A payout is served before ordinary messages, so after a stall a bet can come behind the one that settled it: the
    // round's totals are final by then. Its balance is older than the payout's, and the user record drops it.
    if (txmEntity.room(bet.roomId).isSettled())
        return;
    const bool isOwn = isPlayer(bet.userId);
    txmEntity.bet(bet, isOwn);
    TXMView->updateBets();
    if (isOwn) {
        const int moneyType = txmEntity.moneyTypeOf(bet.roomId);
        // isOwn is true only when a user record exists, so it is used here without another test.
        clientConfigs().User->setBalance(moneyType, bet.cash);
        announceBalance(moneyType); // again, now that the user record holds it
    }
}

void MiniTaiXiuMainView::TXMPayPush(const TXM5_Push& push)
{
    txmEntity.jackpot = JackpotEvent::of(push);
    txmEntity.pay(push.roomId, {push.roundId, push.bigOrSmall}, push.result);
    TXMRoom& room = txmEntity.room(push.roomId);
    // The payout carries the round's final totals, which replace those added up from single bets.
    room.SlotBig.TotalBet = push.tai;
    room.SlotSmall.TotalBet = push.xiu;

    if (isShown(push.roomId)) {
        m_countdown.stop();
        TXMView->CanCua(push.tai, push.xiu);
        TXMView->ShowResultAnimation();
        if (push.refund && push.refund->refundMoney > 0)
            TXMRefundPush(*push.refund);
        // The routine reads the balances only after its wait, by which time the step below has
        // stored them.
        m_payWaits.start(announceAfterReveal(push.roomId, push.winMoney));
    }
    // Done for a room out of sight as well, though no announcement is started for that one here.
    storeBalancesSilently(push.user);
}

Routine MiniTaiXiuMainView::announceAfterReveal(int roomId, Money winMoney)
{
    TXMRoom& room = txmEntity.room(roomId);
    // Copied before the wait, because the room can move on to another round in those ten seconds.
    const QString paidRound = room.roundId;
    co_await seconds(revealTime);

    // If a new round has begun meanwhile, its step must not be overwritten with that of the old
    // payout. The balances and the win are still announced.
    if (room.roundId == paidRound && room.isSettled())
        room.CurrentStep = Steps::Pay;
    announceBalance(MoneyType::Main);
    announceBalance(MoneyType::Second);
    if (winMoney != 0)
        TXMView->ShowResultMoney("Win " + StringClass::FormatFormMoney(winMoney), roomId);
}

void MiniTaiXiuMainView::TXMRefundPush(const TXM4_Push& push)
{
    if (clientConfigs().User && push.user)
        clientConfigs().User->UpdateUser(*push.user);
    // From a payout this runs after the result is recorded, so Refund is the later of the two
    // steps set on the room.
    txmEntity.room(push.roomId).SetCurrentStep(TXMState::Refund);
    TXMView->ShowResultMoney("Refund " + StringClass::FormatFormMoney(push.refundMoney), push.roomId);
}

void MiniTaiXiuMainView::JPSJackpotPush(const JPS1_Push& push)
{
    TXMView->ShowJackpotLongLan(push.displayName, push.jp);
    // The jackpot is shown whoever won it, but the share screen opens only for the winner, three
    // seconds later. The push is copied because the call outlasts this one.
    if (isPlayer(push.userId))
        after(shareDelay, [push] { Screens::open(TaiXiuScreen::share, push); });
}

void MiniTaiXiuMainView::JPSNhanTanLocPush(const JPS2_Push& push)
{
    // Without a user record there is no balance to set, and the message is left out too.
    if (!clientConfigs().User)
        return;
    clientConfigs().User->setMoney(push.money);
    DialogManager::announce(formatText(LanguageManager::LoadKey("TXJP_MAIL_TL"), StringClass::FormatFormMoney(push.tl),
                                       serverConfigs().Gold));
}
