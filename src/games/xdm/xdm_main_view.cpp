/*
 * Runs the window as a set of reactions to server messages. A start push shakes the bowl and then
 * opens betting; a result push closes betting, lifts the cover, marks the winning doors and, after
 * a fixed wait, resets the table. A join reply or state push replaces the round's state at any
 * moment. Continuations compare the serial they captured with roundSerial, and wins are held in
 * pendingWins until the coins are visible.
 */
#include "games/xdm/xdm_main_view.h"

#include "config/client_configs.h"
#include "core/broadcast.h"
#include "core/tracking_events.h"
#include "engine/clock.h"
#include "games/common/bct_helper.h"
#include "games/xdm/xdm_history.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "views/common/history/history_boards.h"

namespace {
// Paired by index with the stakes toggles, so both lists must keep the same length and order.
constexpr Money stakeValues[] = {1'000, 10'000, 100'000, 1'000'000};
}

void XDMMainView::AwakeView()
{
    for (int i = 0; i < XDMDoor::count; ++i)
        cardGroups[i]->onClick.add(this, [this, door = cardGroups[i]->door()] { bet(door); });
    for (int i = 0; i < int(std::size(stakeValues)); ++i)
        stakes[i]->onClick.add(this, [this, i] { SetBet(stakeValues[i]); });
    // The toggle turns itself on and off after the tap.
    btnAllIn->onClick.add(this, [this] { allIn = !allIn; });
    btnHistory->onClick.add(this, [] {
        Screens::open(ScreenName::gameHistory, HistoryBoards::GameHistory(GameEnum::XDM, XdmHistory::columns()));
    });
    btnHistory->setVisible(Screens::has(ScreenName::gameHistory));
    btnClose->onClick.add(this, [this] { leaveApi.sendRequest(); });
    btnTopHonor->onClick.add(this, [] { TopManager::ShowTopXX(0); });
    btnTopHonor->setVisible(Screens::has(ScreenName::topXX));
    btnTopTDN->onClick.add(this, [] { TopManager::ShowTopTDN(0); });
    btnTopTDN->setVisible(Screens::has(ScreenName::topTDN));
    showStakes();
    batDiaController->onGameNewRound();
}

// Joining on each activation brings the round, the bets and the road up to date through
// JointResponse.
void XDMMainView::onActivated()
{
    MiniGameSelect::onActivated();
    TrackingEvents::Instance().Track("Sesku", true);
    jointApi.sendRequest();
}

void XDMMainView::Leave()
{
    leaveApi.sendRequest();
    HideDialog();
}

void XDMMainView::showStakes()
{
    for (int i = 0; i < int(std::size(stakeValues)); ++i)
        stakes[i]->SetSelected(!allIn && stakeValues[i] == betValue);
    btnAllIn->SetSelected(allIn);
}

void XDMMainView::SetBet(Money amount)
{
    betValue = amount;
    // Without this, bet would go on sending the whole balance.
    allIn = false;
    btnAllIn->SetSelected(false);
}

void XDMMainView::SetBetAll()
{
    allIn = true;
    btnAllIn->SetSelected(true);
}

// A tap while betting is closed, or with no user, is dropped without a message. For all-in the
// balance is read at the tap, so it follows earlier bets.
void XDMMainView::bet(int door)
{
    if (!betEnable || !clientConfigs().User)
        return;
    betApi.sendRequest(allIn ? clientConfigs().User->money() : betValue, door);
}

// Ids 1 to 6 map to indexes 0 to 5. Others give null, including the 0 that toInt returns for bad
// text, so callers check the result.
MiniRoundDoor* XDMMainView::doorOf(int id) const
{
    return id >= 1 && id <= XDMDoor::count ? cardGroups[id - 1].get() : nullptr;
}

// Entry i of each list belongs to door i + 1, and a missing entry reads as 0. Without own amounts
// the door gets only the totals and counts.
void XDMMainView::showCells(const QString& totals, const QString& counts, const std::optional<QString>& own)
{
    const QList<Money> total = BCTHelper::parseLong(totals);
    const QList<Money> count = BCTHelper::parseLong(counts);
    const QList<Money> self = own ? BCTHelper::parseLong(*own) : QList<Money>();
    for (int i = 0; i < XDMDoor::count; ++i) {
        MiniRoundDoor* door = doorOf(i + 1);
        if (!door)
            continue;
        if (own)
            door->UpdateInfo(total.value(i), count.value(i), self.value(i));
        else
            door->UpdateOtherInfo(total.value(i), count.value(i));
    }
}

// Serves both the join reply and the state push. Raising the serial silences any shake or reveal
// under way, and isRevealed is set because that reveal will no longer do it.
void XDMMainView::JointResponse(const XDM8Response& state)
{
    ++roundSerial;
    isRevealed = true;
    m_newRoundWait.stopAll(); // the server's state replaces the reset that a result would bring
    endTime = state.end_time;
    roundId->setText("#" + state.match_id);
    showCells(state.total_bet_cell, state.total_user_bet_cell, state.total_self_bet_cell);
    if (state.game_state != 0) {
        betEnable = true;
        startBetting(double(state.current_time));
        batDiaController->onGameBetting();
    } else {
        betEnable = false;
        batDiaController->onGameNewRound();
        startWaiting(double(state.current_time));
    }
    // Rebuilds the road from the history, so joining again does not count a result twice.
    soiCau->road().addHisResultArr(XDMHelper::parseHis(state.history));
    soiCau->draw();
}

void XDMMainView::StartRound(const XDM3StartResponse& start)
{
    // If this round takes serial 5 and a result raises it to 6 during the shake, the continuation
    // finds 5 and does not reopen betting.
    const int serial = ++roundSerial;
    isRevealed = true;
    pendingWins.clear();
    m_newRoundWait.stopAll();
    roundId->setText("#" + start.mid);
    stopCountdowns();
    betEnable = false;
    batDiaController->newRound([this, start, serial] {
        if (serial == roundSerial)
            StartRoundAfterAnim(start);
    });
    for (int i = 0; i < XDMDoor::count; ++i)
        cardGroups[i]->ClearInfo();
}

void XDMMainView::StartRoundAfterAnim(const XDM3StartResponse& start)
{
    betEnable = true;
    // Milliseconds here, seconds in JointResponse: a pt of 30000 counts down from 30.
    startBetting(double(start.pt) / 1000);
}

void XDMMainView::BetUserResponse(const XDM5BetResponse& bet)
{
    if (std::optional<User>& user = clientConfigs().User)
        user->setMoney(bet.money);
    showCells(bet.total_bet_cell, bet.total_user_bet_cell, bet.total_self_bet_cell);
}

void XDMMainView::BetPushResponse(const XDM6BetPushResponse& bet)
{
    showCells(bet.total_bet_cell, bet.total_user_bet_cell, std::nullopt);
}

// Betting closes at once, but doors, road and wins wait for the cover to come off. The reset wait
// runs beside the reveal, counted from this push.
void XDMMainView::ResultPushResponse(const XDM4ResultResponse& result)
{
    const int serial = ++roundSerial;
    isRevealed = false;
    betEnable = false;
    stopCountdowns();
    batDiaController->setResult(XDMHelper::parseResult(result.result), [this, result, serial] {
        if (serial == roundSerial)
            onResultEffectSuccess(result);
    });
    m_newRoundWait.stopAll();
    m_newRoundWait.start(waitTimeNewRound());
}

void XDMMainView::onResultEffectSuccess(const XDM4ResultResponse& result)
{
    // A gate_win of "1|4" marks doors 1 and 4; pieces that name no door are skipped.
    for (const QString& id : result.gate_win.split(u'|', Qt::SkipEmptyParts)) {
        if (MiniRoundDoor* door = doorOf(id.trimmed().toInt()))
            door->ShowWinIcon();
    }
    soiCau->road().addResult(XDMHelper::parseResult(result.result));
    soiCau->draw();
    // Set before showWins so that wins arriving from now on show at once; those already here are
    // shown by the call.
    isRevealed = true;
    showWins();
}

Routine XDMMainView::waitTimeNewRound()
{
    co_await seconds(waitTimeToShowNewRound);
    batDiaController->onFinishResult();
    stopCountdowns();
    // endTime is in milliseconds, and the wait just spent is taken off: 20000 leaves 13 seconds.
    // At 7000 or less no countdown starts.
    startWaiting((double(endTime) - 1000 * waitTimeToShowNewRound) / 1000);
    for (int i = 0; i < XDMDoor::count; ++i)
        cardGroups[i]->ClearInfo();
}

void XDMMainView::ResultUserResponse(const XDM11ResultUserResponse& wins)
{
    // Told once the coins show, not before.
    if (std::optional<User>& user = clientConfigs().User)
        user->storeBalance(MoneyType::Main, wins.money);
    pendingWins = BCTHelper::parseSlotWins(wins.result_info);
    if (isRevealed)
        showWins();
}

// Tells the new balance and then empties pendingWins, so a second call shows no win twice. Wins
// with an unknown door are skipped without using up the limit.
void XDMMainView::showWins()
{
    if (const std::optional<User>& user = clientConfigs().User)
        Broadcast::UpdateUserMoney(user->money(), MoneyType::Main);
    int shown = 0;
    for (const SlotGameWin& win : std::exchange(pendingWins, {})) {
        if (shown >= XDMDoor::count)
            break;
        if (MiniRoundDoor* door = doorOf(win.id)) {
            door->ShowWinValue(win.value);
            ++shown;
        }
    }
}

// Both countdowns share one scope and both labels are hidden here, so starting one clears the
// other.
void XDMMainView::stopCountdowns()
{
    m_countdowns.stopAll();
    timer->setVisible(false);
    timerEnd->setVisible(false);
}

void XDMMainView::startBetting(double seconds)
{
    stopCountdowns();
    if (seconds > 0)
        m_countdowns.start(countDown(timer, seconds));
}

void XDMMainView::startWaiting(double seconds)
{
    stopCountdowns();
    if (seconds > 0)
        m_countdowns.start(countDown(timerEnd, seconds));
}

Routine XDMMainView::countDown(Label* label, double length)
{
    QPointer<Label> shown = label;
    const double endsAt = Clock::Instance().time() + length;
    shown->setVisible(true);
    // The time left is taken from the clock at each pass, so uneven waits do not add up. Rounding
    // up shows 2.3 as 3 and keeps 0 for the end. The label may vanish during a wait, hence the
    // guarded pointer.
    for (double left = length; left > 0 && shown; left = endsAt - Clock::Instance().time()) {
        shown->setText(QString::number(qint64(std::ceil(left))));
        co_await seconds(0.2);
    }
    if (shown)
        shown->setText("0");
}
