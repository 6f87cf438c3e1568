/*
 * Mirrors the server's rounds. JointResponse rebuilds the page from a full state, StartResponse
 * opens betting and deals, the bet messages update figures and chips, and ResultPushResponse
 * closes betting and turns the cards. StartRound and EndRound are timed routines in m_round, and a
 * new state, start or result stops the one before. The player's winnings can arrive before the
 * cards are open, so they wait in pendingWins and pendingJackpot until isRevealed is true. Gates
 * count from 1 in calls and their arrays from 0, but hand 0 is the base hand.
 */
#include "games/tulinh/tu_linh_main_view.h"

#include "config/client_configs.h"
#include "core/broadcast.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "engine/clock.h"
#include "games/common/bct_helper.h"
#include "games/common/chip_split.h"
#include "games/tulinh/tu_linh_history.h"
#include "games/tulinh/tu_linh_screens.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "ui/win/top_effect.h"
#include "views/common/history/history_boards.h"

namespace {

// In milliseconds, from the server's whole seconds; no phase lasts a day.
qint64 phaseLeft(Money seconds)
{
    // Clamped before it is multiplied, so a huge value cannot overflow: the most that comes out is
    // 86400 * 1000 = 86400000 ms, and a negative value gives 0.
    constexpr Money day = 24 * 60 * 60;
    return std::clamp<Money>(seconds, 0, day) * 1000;
}

} // namespace

void TuLinhMainView::AwakeView()
{
    // showOutcomes and EndRound index this by gate without a check, so it needs one list per gate
    // before the first message is handled.
    m_outcomes.resize(BCTGate::count);
    for (int gate = 1; gate <= BCTGate::count; ++gate) {
        gates[gate - 1]->onClick.add(this, [this, gate] { bet(gate); });
        // layChips and clearChips use these optionals unchecked, so each pile has to exist from
        // here on.
        piles[gate - 1].emplace(chipFlights, chipAreas[gate - 1].get());
    }
    chipRow->setValues(chipValues);
    chipRow->onChosen.add(this, [this](Money value) { SetBet(value); });
    // The toggle turns itself on and off after the tap.
    btnBetAll->onClick.add(this, [this] {
        if (allIn)
            SetBet(chipRow->chosen());
        else
            SetBetAll();
    });
    btnHistory->onClick.add(this, [] {
        Screens::open(ScreenName::gameHistory, HistoryBoards::GameHistory(GameEnum::TuLinh, TuLinhHistory::columns()));
    });
    btnHistory->setVisible(Screens::has(ScreenName::gameHistory));
    btnStats->onClick.add(this, [] { Screens::open(TuLinhScreen::stats); });
    btnStats->setVisible(Screens::has(TuLinhScreen::stats));
    btnTop->onClick.add(this, [this] { ShowTopHonor(); });
    btnTop->setVisible(Screens::has(ScreenName::gameHonor));
    btnHonors->onClick.add(this, [this] { ShowTopVinhDanh(); });
    btnHonors->setVisible(Screens::has(ScreenName::top3C));
    btnJackpots->onClick.add(this, [this] { ShowTopJackpot(); });
    btnJackpots->setVisible(Screens::has(ScreenName::top3C));
    btnLeave->onClick.add(this, [this] { Leave(); });
    // The user record may still hold the old amount.
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int moneyType) {
        // Amounts of other money types come through the same handler and do not belong on this
        // label.
        if (moneyType == MoneyType::Main)
            balance->setText(StringClass::FormatFormMoney(amount));
    });
    // A resumed session brings its own balance.
    Broadcast::RegisterUpdateUserInfo(this, [this] { showBalance(); });
    for (OutcomeStrip* strip : strips)
        strip->InitHistory({});
    timerObj.StopCountDown();
    timerEndObj.StopCountDown();
    showChoice();
}

void TuLinhMainView::onActivated()
{
    GamePage::onActivated();
    TrackingEvents::Instance().Track("3CayTL", true);
    showBalance();
    jointApi.sendRequest();
}

void TuLinhMainView::bet(int betSlot)
{
    const std::optional<User>& user = clientConfigs().User;
    if (!betEnable || !user || betSlot < 1 || betSlot > BCTGate::count)
        return;
    // The whole balance is read at the tap, not when the toggle was set, so a change in between is
    // included.
    betApi.sendRequest(allIn ? user->money() : betValue, betSlot);
    // The whole balance is staked once; the next tap stakes the chosen chip again.
    if (allIn)
        SetBet(chipRow->chosen());
}

void TuLinhMainView::SetBet(Money amount)
{
    betValue = amount;
    allIn = false;
    showChoice();
}

void TuLinhMainView::SetBetAll()
{
    // betValue stays as it is; bet() passes over it while allIn is set, and SetBet ends that.
    allIn = true;
    showChoice();
}

void TuLinhMainView::showChoice()
{
    btnBetAll->SetSelected(allIn);
}

void TuLinhMainView::Leave()
{
    leaveApi.sendRequest();
    HidePage();
}

void TuLinhMainView::ShowTopHonor()
{
    Screens::open(ScreenName::gameHonor, QString("bct"));
}

void TuLinhMainView::ShowTopVinhDanh()
{
    TopManager::ShowTop3C(0);
}

void TuLinhMainView::ShowTopJackpot()
{
    TopManager::ShowTop3C(1);
}

MiniRoundDoor* TuLinhMainView::gateOf(int gate) const
{
    // Null for a gate outside 1 to 4. The loops that count over the gates use the result
    // unchecked; numbers read from a message have to be tested, as EndRound does.
    return gate >= 1 && gate <= BCTGate::count ? gates[gate - 1].get() : nullptr;
}

void TuLinhMainView::showBalance()
{
    const std::optional<User>& user = clientConfigs().User;
    balance->setText(StringClass::FormatFormMoney(user ? user->money() : 0));
}

void TuLinhMainView::showCells(const QString& totals, const QString& counts, const std::optional<QString>& own)
{
    const QList<Money> total = BCTHelper::parseLong(totals);
    const QList<Money> count = BCTHelper::parseLong(counts);
    // Without an own text the message says nothing about the player's stake: the gate gets only
    // the others' figures, and layChips leaves chipsOfOwn as it was. Lists shorter than the gates
    // read as 0 through value().
    const QList<Money> self = own ? BCTHelper::parseLong(*own) : QList<Money>();
    for (int gate = 1; gate <= BCTGate::count; ++gate) {
        if (own)
            gateOf(gate)->UpdateInfo(total.value(gate - 1), count.value(gate - 1), self.value(gate - 1));
        else
            gateOf(gate)->UpdateOtherInfo(total.value(gate - 1), count.value(gate - 1));
        layChips(gate, total.value(gate - 1), own ? std::optional(self.value(gate - 1)) : std::nullopt, true);
    }
}

void TuLinhMainView::layChips(int gate, Money total, std::optional<Money> own, bool isFlown)
{
    Money& ofAll = chipsOfAll[gate - 1];
    Money& ofOwn = chipsOfOwn[gate - 1];
    // The server sends running totals, so only their growth becomes chips. With 10000 laid, 2000
    // of it own, a total of 18000 and an own stake of 5000 add 3000 from the chip row and 18000 -
    // 10000 - 3000 = 5000 from the others' seat.
    const Money ownAdded = own && *own > ofOwn ? *own - ofOwn : 0;
    const Money othersAdded = total > ofAll ? total - ofAll - ownAdded : 0;
    // These marks only rise until they are reset, so a late message with smaller totals adds no
    // chips and does not cause the same growth to be laid twice. They also rise when the pile is
    // full, so the chips left out are not made up for later.
    ofAll = std::max(ofAll, total);
    ofOwn = own ? std::max(ofOwn, *own) : ofOwn;
    ChipPile& pile = *piles[gate - 1];
    const auto add = [&](Money amount, QQuickItem* from) {
        if (amount > 0 && pile.size() < mostChipsOnAGate)
            pile.add(from, chips::split(chipValues, amount), chipValues, nullptr, {}, isFlown);
    };
    add(ownAdded, chipRow.get());
    add(othersAdded, othersSeat.get());
}

void TuLinhMainView::clearChips()
{
    chipFlights.reset();
    for (int gate = 0; gate < BCTGate::count; ++gate) {
        piles[gate]->clear();
        // The marks go back to 0 with the chips; otherwise the next round's stakes would lay none
        // until they passed the old totals.
        chipsOfAll[gate] = 0;
        chipsOfOwn[gate] = 0;
    }
}

void TuLinhMainView::showOutcomes(int gate)
{
    QList<bool>& outcomes = m_outcomes[gate - 1];
    // Trims the stored list itself, from its oldest end: of 18 outcomes the first goes and 17
    // stay.
    if (outcomes.size() > maxItemSize)
        outcomes = outcomes.last(maxItemSize);
    QList<RoundHistory> dots;
    for (const bool isWon : outcomes)
        dots.append(RoundHistory{.result = isWon ? 1 : 0});
    strips[gate - 1]->InitHistory(dots);
}

void TuLinhMainView::JointResponse(const BCT8Response& state)
{
    // The server's state replaces whatever the last round's result would still do.
    m_round.stopAll();
    // Wins still held from before are dropped with this state, and a payout that comes after it is
    // shown on arrival.
    isRevealed = true;
    pendingWins.clear();
    pendingJackpot = 0;
    playTime = state.play_time;
    endTime = state.end_time;
    roundId->setText("#" + state.match_id);
    jackpot->setText(StringClass::FormatFormMoney(state.jackPot));

    const QList<QList<Card>> cards = BCTHelper::parseCards(state.bctllc, BCTGate::groups);
    const QList<QList<bool>> history = BCTHelper::parseHistory(state.history);
    // Has to come before the loop below, which measures the state's stakes against marks of 0.
    clearChips();
    const QList<Money> totals = BCTHelper::parseLong(state.total_bet_cell);
    const QList<Money> own = BCTHelper::parseLong(state.total_self_bet_cell);
    // What lies on the table already lies there; only later bets fly in. The stakes of a round that is over are gone.
    for (int gate = 1; gate <= BCTGate::count; ++gate) {
        if (state.game_state != 0) {
            layChips(gate, totals.value(gate - 1), own.value(gate - 1), false);
        } else {
            // Only the marks are set, so that showCells below sees no growth and flies no chips
            // onto a finished round.
            chipsOfAll[gate - 1] = totals.value(gate - 1);
            chipsOfOwn[gate - 1] = own.value(gate - 1);
        }
    }
    handOf(0)->SetCards(cards[0]);
    for (int gate = 1; gate <= BCTGate::count; ++gate) {
        gateOf(gate)->ClearInfo();
        handOf(gate)->SetCards(cards[gate]);
        // The strip is the server's history, not added to what it showed.
        m_outcomes[gate - 1] = history.value(gate - 1);
        showOutcomes(gate);
    }
    // Comes after ClearInfo so that the figures stay, and after the marks are set so that it lays
    // no chips a second time.
    showCells(state.total_bet_cell, state.total_user_bet_cell, state.total_self_bet_cell);

    if (state.game_state != 0) {
        // Reset only while bets are open. Between rounds the flag is kept, so a payout already
        // handled still wins over a late bet reply.
        isPaid = false;
        timerEndObj.StopCountDown();
        betEnable = true;
        timerObj.StartCountDown(phaseLeft(state.current_time));
    } else {
        timerObj.StopCountDown();
        betEnable = false;
        timerEndObj.StartCountDown(phaseLeft(state.current_time));
    }
}

void TuLinhMainView::StartResponse(const BCT3StartResponse& start)
{
    roundId->setText("#" + start.mid);
    betEnable = true;
    isPaid = false;
    m_round.stopAll();
    // A payout that had no time to show is told now, without its marks.
    if (!isRevealed)
        showWins();
    // Set after the test above, which needs the old value. From here a late payout of the last
    // round is shown as soon as it arrives.
    isRevealed = true;
    pendingWins.clear();
    pendingJackpot = 0;
    m_round.start(StartRound(start));
}

// Takes its message by value, as EndRound does, because the routine goes on after a pause, when
// the caller's reference may be gone.
Routine TuLinhMainView::StartRound(BCT3StartResponse start)
{
    jackpot->setText(StringClass::FormatFormMoney(start.jackPot));
    const QList<QList<Card>> cards = BCTHelper::parseCards(start.bctllc, BCTGate::groups);
    handOf(0)->CloseCardAnim(cards[0]);
    // Cleared at once, so that a bet in the first half second keeps its figures.
    for (int gate = 1; gate <= BCTGate::count; ++gate)
        gateOf(gate)->ClearInfo();
    clearChips();
    timerEndObj.StopCountDown();
    co_await seconds(dealPause);
    for (int gate = 1; gate <= BCTGate::count; ++gate) {
        handOf(gate)->CloseCardAnim(cards[gate]);
    }
    // Passed on unscaled, so pt has to be in milliseconds, like the value that phaseLeft returns.
    timerObj.StartCountDown(start.pt);
}

void TuLinhMainView::BetUserResponse(const BCT5BetResponse& bet)
{
    if (std::optional<User>& user = clientConfigs().User; user && !isPaid)
        user->setMoney(bet.money);
    showCells(bet.total_bet_cell, bet.total_user_bet_cell, bet.total_self_bet_cell);
}

void TuLinhMainView::BetPushResponse(const BCT6BetPushResponse& bet)
{
    showCells(bet.total_bet_cell, bet.total_user_bet_cell, std::nullopt);
}

void TuLinhMainView::ResultPushResponse(const BCT4ResultResponse& result)
{
    betEnable = false;
    timerObj.StopCountDown();
    m_round.stopAll();
    // Until revealTime has passed, ResultUserResponse only stores the winnings and leaves the
    // showing to EndRound.
    isRevealed = false;
    m_round.start(EndRound(result));
}

Routine TuLinhMainView::EndRound(BCT4ResultResponse result)
{
    // Taken before the pauses, so that all the time spent on the result can be subtracted from
    // endTime.
    const double startedAt = Clock::Instance().time();
    const QList<QList<Card>> cards = BCTHelper::parseCards(result.result, BCTGate::groups);
    jackpot->setText(StringClass::FormatFormMoney(result.jackPot));
    for (int group = 0; group < BCTGate::groups; ++group) {
        handOf(group)->Open(cards[group]);
    }
    QList<int> won;
    // Gate numbers come parted by bars, such as "1|3". Empty pieces, text that is no number, gates
    // outside 1 to 4 and repeats are passed over, so a winning gate is marked and listed once.
    for (const QString& piece : result.gate_win.trimmed().split(u'|', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const int gate = piece.trimmed().toInt(&isNumber);
        if (MiniRoundDoor* door = isNumber ? gateOf(gate) : nullptr; door && !won.contains(gate)) {
            door->ShowWinIcon();
            won.append(gate);
        }
    }
    for (int gate = 1; gate <= BCTGate::count; ++gate) {
        // Each gate gets an entry for the round, won or lost, so the strips stay in step with one
        // another.
        m_outcomes[gate - 1].append(won.contains(gate));
        showOutcomes(gate);
    }
    co_await seconds(revealTime);
    // The lost stakes go to the bank and the won ones to their players.
    for (int gate = 1; gate <= BCTGate::count; ++gate)
        piles[gate - 1]->flyTo(won.contains(gate) ? balance.get() : jackpot.get());
    // A payout that came during the wait is shown by the next call. One that comes later is shown
    // by ResultUserResponse, and the call here then finds nothing pending.
    isRevealed = true;
    showWins();
    // revealTime is already spent, so 5 - 0.5 = 4.5 seconds of the pause are left.
    co_await seconds(resultPause - revealTime);
    const qint64 elapsed = qint64((Clock::Instance().time() - startedAt) * 1000);
    // With an endTime of 20000 and 5 seconds spent, the countdown starts at about 15000 ms. If the
    // result took the whole phase or longer, none is started.
    if (endTime - elapsed > 0)
        timerEndObj.StartCountDown(endTime - elapsed);
}

void TuLinhMainView::ResultUserResponse(const BCT11ResultUserResponse& wins)
{
    // Told once the cards are face up, not before.
    if (std::optional<User>& user = clientConfigs().User)
        user->storeBalance(MoneyType::Main, wins.money);
    isPaid = true;
    pendingWins = BCTHelper::parseLong(wins.result_info);
    pendingJackpot = wins.win_jackpot;
    if (isRevealed)
        showWins();
}

void TuLinhMainView::showWins()
{
    // Sent whether or not a win is pending, because ResultUserResponse only stores the new balance
    // and leaves its announcement to this method.
    if (const std::optional<User>& user = clientConfigs().User)
        Broadcast::UpdateUserMoney(user->money(), MoneyType::Main);
    // The pending values are emptied as they are read, so a second call does not show the same win
    // again.
    const QList<Money> wins = std::exchange(pendingWins, {});
    // wins[0] belongs to gate 1. The size test covers a payout with fewer entries than there are
    // gates.
    for (int gate = 1; gate <= BCTGate::count && gate <= wins.size(); ++gate)
        gateOf(gate)->ShowWinValue(wins[gate - 1]);
    if (const Money won = std::exchange(pendingJackpot, 0); won > 0)
        TopEffect::ShowPotEffect(won);
}
