/*
 * Keeps two rooms in step with the server and passes the shown one on to the table. Replies and
 * pushes first change roomInfo; the table is then told to redraw if the room concerned is the one
 * on show. A payout is stored at once, but its win, road dot and gold follow in a routine that
 * waits. Balances are stored and broadcast in separate steps, so that the telling can be held
 * back.
 */
#include "games/longho/long_ho_main_view.h"

#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/log_manager.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "engine/text_format.h"
#include "games/common/round_detail_request.h"
#include "games/longho/long_ho_rules.h"
#include "games/longho/long_ho_screens.h"
#include "hub/screens.h"
#include "ui/language_manager.h"

namespace {

constexpr double payoutWait = 5;
constexpr double goldTime = 5;
constexpr double switchTime = 0.3;

bool isPlayer(const QString& userId)
{
    return loggedInUser() && loggedInUser()->userId == userId;
}

QString currencyOf(int moneyType)
{
    return moneyType == MoneyType::Main ? serverConfigs().Gold : serverConfigs().Silver;
}

// Sends out the stored balance, so it has to be stored before this call. The table ignores a
// broadcast in the currency that it is not showing.
void announceBalance(int moneyType)
{
    if (const std::optional<User>& user = loggedInUser())
        Broadcast::UpdateUserMoney(user->balance(moneyType), moneyType);
}

QString moneyText(const char* key, Money amount, int moneyType)
{
    return formatText(LanguageManager::LoadKey(key), StringClass::FormatFormMoney(amount), currencyOf(moneyType));
}

} // namespace

void LongHoMainView::AwakeView()
{
    btnPhinh->setText(serverConfigs().Gold);
    btnXu->setText(serverConfigs().Silver);
    btnPhinh->onClick.add(this, [this] { SwitchMoneyType(MoneyType::Main); });
    btnXu->onClick.add(this, [this] { SwitchMoneyType(MoneyType::Second); });
    btnStorm->onClick.add(this, &LongHoMainView::OnBtnBaoBaoClicked);
    btnHistory->onClick.add(this, [this] { Screens::open(LongHoScreen::history, moneyType); });
    btnHistory->setVisible(Screens::has(LongHoScreen::history));
    table->road()->onRoundClicked.add(this, [this](const RoundHistory& round) {
        Screens::open(LongHoScreen::roundDetail, RoundDetailRequest{round, moneyType, table->road()});
    });
    table->onBetConfirmed.add(this, &LongHoMainView::SendUserBet);

    m_countdown.onTick.add(this, &LongHoMainView::UpdateTimeView);
    PlayerSession::Instance().onEnded.add(this, [this] { m_payWaits.stopAll(); });
    winUserMoney->setVisible(serverConfigs().IsShowWinUserMoney);
    showRoom();
    // Asks for the pot once; later values arrive through huPushApi and end in the same handler.
    huApi.sendRequest(MoneyType::Main, "lho");
}

void LongHoMainView::showGame()
{
    MiniGameSelect::showGame();
    LogManager::LogNormal("Long Ho shown");
    // Both rooms are entered, whichever is shown, because switching the currency only redraws from
    // roomInfo and sends no request.
    lhoEnterApi.sendRequest(LhoRoomId::Kim);
    lhoEnterApi.sendRequest(LhoRoomId::KimKhoa);
}

void LongHoMainView::CallReconnect()
{
    lhoReconnectApi.sendRequest(LhoRoomId::Kim);
    lhoReconnectApi.sendRequest(LhoRoomId::KimKhoa);
}

void LongHoMainView::OnBtnCloseClick()
{
    // Once a leave request has gone out, the window stays open until LeaveResponse hides it.
    // Without an entered room no reply would come, so it is hidden directly.
    bool isLeaving = false;
    for (const int roomId : {LhoRoomId::Kim, LhoRoomId::KimKhoa}) {
        if (roomInfo.accepts(roomId)) {
            roomMiniGameOutApi.sendRequest(roomId);
            isLeaving = true;
        }
    }
    if (!isLeaving)
        HideDialog();
}

void LongHoMainView::LeaveResponse(const User& user)
{
    if (std::optional<User>& player = loggedInUser())
        player->UpdateUser(user);
    HideDialog();
}

void LongHoMainView::showRoom()
{
    for (QQuickItem* lock : lstLockBetItems.all())
        lock->setVisible(moneyType == MoneyType::Second);
    // The money type serves as the index into m_paid, so it has to stay within 0 and 1.
    table->showRoom(roomInfo, shownRoomId(), m_paid[moneyType]);
}

void LongHoMainView::SendUserBet(int slotId, Money amount)
{
    if (const std::optional<User>& user = loggedInUser())
        lhoBetApi.sendRequest(shownRoomId(), slotId, user->userId, amount, moneyType);
}

void LongHoMainView::SwitchMoneyType(int newType)
{
    if (moneyType == newType)
        return;
    tween::killAll(btnRoomTypeParent);
    // Folding the angle keeps the switch turning forward: from 0 it goes to 180, from 180 to 360,
    // and 360 folds to 0 before the next turn to 180.
    const double present = std::fmod(btnRoomTypeParent->rotation(), 360);
    btnRoomTypeParent->setRotation(present);
    tween::rotateTo(btnRoomTypeParent, long_ho::switchAngle(present), switchTime);
    // showRoom derives the room from moneyType, so the new value must be set first.
    moneyType = newType;
    showRoom();
    announceBalance(moneyType);
}

void LongHoMainView::OnBtnBaoBaoClicked()
{
    const QString state = roomInfo.room(LhoRoomId::Kim).Step;
    LogManager::LogNormal("bao bao state " + state);
    // isRegistedStorm is set by the server's reply, not by the click, and cleared again when a Bet
    // step arrives.
    if (state != TXMState::Bet || isRegistedStorm || !loggedInUser())
        return;
    stormRegisterApi.sendRequest(loggedInUser()->userId, roomInfo.room(shownRoomId()).roundId, "lho");
}

void LongHoMainView::UpdateTimeView(int secondsLeft)
{
    const QString& step = roomInfo.room(shownRoomId()).Step;
    // In other steps the timer label holds the balancing text or the winner's name, which a late
    // tick must not overwrite.
    if (step == TXMState::NewRound || step == TXMState::Bet)
        table->showTimer(long_ho::countdownText(secondsLeft));
}

void LongHoMainView::EnterResponse(const TXM0_Response& reply)
{
    // Entry comes first, because StepPush drops a room that roomInfo does not accept. showRoom
    // comes last, so that it draws the state after the step.
    roomInfo.enter(reply);
    StepPush({reply.step, reply.roomId, 0, reply.roundId});
    if (isShown(reply.roomId))
        showRoom();
}

void LongHoMainView::StepPush(const TXM2_Push& push)
{
    if (!roomInfo.accepts(push.roomId))
        return;
    roomInfo.step(push);
    if (push.roomId == LhoRoomId::Kim)
        winUserMoney->setText(QString::number(push.winUserMoney));
    if (isShown(push.roomId))
        table->setRoundId(push.roundId);

    const QString& state = push.step.state;
    if (state == TXMState::NewRound) {
        // Forgets the payouts of both rooms, whichever one the push names, so a later showRoom
        // cannot bring back the old hands.
        m_paid = {};
        m_countdown.restart(push.step);
    } else if (state == TXMState::Bet) {
        isRegistedStorm = false;
        m_countdown.restart(push.step);
    } else if (state == TXMState::Balance) {
        m_countdown.stop();
    }
    table->applyStep(push.step);
}

void LongHoMainView::BetResponse(const TXM3_Response& bet)
{
    // A payout overtakes ordinary messages, so a reply can come after the round it was made in has been paid.
    if (!roomInfo.accepts(bet.roomId) || roomInfo.room(bet.roomId).isSettled())
        return;
    showBet(bet, isPlayer(bet.userId));
    if (isPlayer(bet.userId)) {
        const int type = roomInfo.moneyTypeOf(bet.roomId);
        // isPlayer has already shown that someone is logged in, so the optional can be
        // dereferenced here.
        loggedInUser()->setBalance(type, bet.cash);
        announceBalance(type);
    }
}

// Unlike BetResponse this leaves the balance alone; it only updates the stakes, and it drops bets
// for a round already settled.
void LongHoMainView::BetPush(const TXM3_Response& bet)
{
    if (roomInfo.accepts(bet.roomId) && !roomInfo.room(bet.roomId).isSettled())
        showBet(bet, isPlayer(bet.userId));
}

void LongHoMainView::showBet(const TXM3_Response& bet, bool isOwn)
{
    roomInfo.bet(bet, isOwn);
    if (isShown(bet.roomId))
        table->showStakes();
}

void LongHoMainView::PayPush(const LHO5_Push& push)
{
    if (!roomInfo.accepts(push.roomId))
        return;
    // Settling comes before the reveal: from here on late bets are refused, and showRoom draws the
    // stored payout instead of turning cards.
    roomInfo.settle(push.roomId, push.totalLong, push.totalHo);
    const int paidType = roomInfo.moneyTypeOf(push.roomId);
    m_paid[paidType] = push;
    if (push.roomId == LhoRoomId::Kim)
        winUserMoney->setText(QString::number(push.winUserMoney));
    // Told with the win, so that no balance gives the result away before the cards do.
    if (std::optional<User>& user = loggedInUser(); user && push.user) {
        // Both currencies are stored here without a broadcast; announceBalance in afterPayout does
        // the telling.
        user->storeBalance(MoneyType::Main, push.user->m);
        user->storeBalance(MoneyType::Second, push.user->mk);
    }
    if (isShown(push.roomId)) {
        if (push.refund && push.refund->refundMoney > 0)
            table->showMessage(moneyText("LHO_REFUND", push.refund->refundMoney, paidType));
        table->reveal(push);
    }
    // Started for a hidden room too, since its road still needs the outcome.
    m_payWaits.start(afterPayout(push));
}

// The push is taken by value because the routine runs on after PayPush has returned, when a
// reference could dangle.
Routine LongHoMainView::afterPayout(LHO5_Push push)
{
    // The other room's payout stores this room's balance too, but tells only its own.
    const int paidType = roomInfo.moneyTypeOf(push.roomId);
    // Without a win there is nothing to hold back: winMoney 0 announces the balance at once,
    // winMoney 500 only after the five seconds, together with the message.
    if (push.winMoney <= 0)
        announceBalance(paidType);
    co_await seconds(payoutWait);
    if (push.winMoney > 0) {
        announceBalance(paidType);
        table->showMessage(moneyText("LHO_WIN", push.winMoney, paidType));
    }
    roomInfo.addOutcome(push.roomId, {push.roundId, push.dragon ? LhoSide::Dragon : LhoSide::Tiger});
    // Checked after the wait, so a room switch made meanwhile counts.
    if (isShown(push.roomId))
        table->road()->InitHistory(roomInfo.room(push.roomId).History);
    // Ranks are indexed from 0, weakest first, so with ten of them the best is 9.
    const int royal = long_ho::rankingCount - 1;
    if (paidType == MoneyType::Main && (push.longResultType == royal || push.hoResultType == royal)) {
        table->showGold(true);
        co_await seconds(goldTime);
        table->showGold(false);
    }
}

void LongHoMainView::HuInfoReceived(const HuInfo& info)
{
    // The emptiness check on money must precede first(), which may not be called on an empty list.
    // The game id is compared in upper case, so "lho" matches as well.
    if (!info.gameId.isEmpty() && info.gameId.toUpper() == "LHO" && !info.money.isEmpty())
        txtPot->setText(StringClass::FormatFormMoney(info.money.first()));
}
