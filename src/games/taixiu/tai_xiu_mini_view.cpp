/*
 * Draws one room at a time from a state that it does not own, and collects the player's bet.
 * showRoom hands over that state and must come first, since the other methods read it unchecked.
 * Pushes and ticks then update parts of the table, while UpdateUI redraws it from the state alone.
 * A result comes either through the animated reveal or at once, and both ways end in ShowResult.
 * m_outcome holds the routine that marks the winner, and it is stopped whenever the table moves
 * on.
 */
#include "games/taixiu/tai_xiu_mini_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/string_class.h"
#include "engine/random.h"
#include "ui/language_manager.h"

namespace {

constexpr int bothSides[] = {TXMSide::Big, TXMSide::Small};
constexpr double bannerTime = 3;
constexpr int flyingBetSpread = 500;

QString placeHolder()
{
    return LanguageManager::LoadKey("TX_BET_PLACE_HOLD", "Input bet");
}

// Gives 0 while there is no user, so the table can be drawn before login.
Money balanceIn(int moneyType)
{
    return clientConfigs().User ? clientConfigs().User->balance(moneyType) : 0;
}

} // namespace

void TaiXiuMiniView::AwakeView()
{
    enableFrames();
    for (const int slotId : bothSides)
        side(slotId)->onClicked.add(this, [this, slotId] { ShowBetPanel(slotId); });
    showEntries(placeHolder());

    betPanel->onAmountChanged.add(this, [this](Money amount) {
        if (betSelected)
            side(*betSelected)->showEntry(StringClass::FormatFormMoney(amount));
    });
    betPanel->onAll.add(this, &TaiXiuMiniView::BtnUserBetAllClicked);
    betPanel->onCancel.add(this, &TaiXiuMiniView::BtnUserCancelBetClicked);
    betPanel->onConfirm.add(this, &TaiXiuMiniView::SendUserBet);

    // Balances of both currencies are broadcast here; only the one the shown room plays with may
    // reach the label.
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int type) {
        if (type == moneyType())
            txtBalance->setText(StringClass::FormatFormMoney(amount));
    });
}

// Draws the bets once a frame at most, however often they were marked stale since the last one.
void TaiXiuMiniView::onFrame(double)
{
    if (m_areBetsStale)
        showBets();
}

void TaiXiuMiniView::showRoom(TXMEntity& state, int roomId)
{
    m_state = &state;
    // exchange returns the previous room, so showing the same room again keeps an amount being
    // entered and only refreshes the table.
    if (std::exchange(currentRoomId, roomId) != roomId) {
        // An amount that was entered in one currency must not be confirmed in the other.
        HideBetPannel();
        showEntries(placeHolder());
        // Nor may the other room's outcome and countdown stay on its table.
        m_outcome.stopAll();
        RemoveAllScaleAnim();
        plate->hideSum();
        plate->hideCountdowns();
    }
    txtBalance->setProperty("moneyType", moneyType());
    txtBalance->setText(StringClass::FormatFormMoney(balanceIn(moneyType())));
    InitHistory(room().History);
    UpdateUI();
}

void TaiXiuMiniView::ResetUI()
{
    UpdateUI();
    plate->hideSum();
    RemoveAllScaleAnim();
}

void TaiXiuMiniView::TXMStepPush(const TXM2_Push& push)
{
    txtRoundId->setText("#" + push.roundId);
    const bool isShownRoom = m_state->isSameRoom(push.roomId, currentRoomId);
    if (push.step.state == TXMState::Bet) {
        if (isShownRoom)
            plate->clearSum();
        plate->ShowStepTitle(placeHolder());
    } else if (push.step.state == TXMState::Balance) {
        if (isShownRoom) {
            plate->hideBettingTime();
            showEntries(LanguageManager::LoadKey("TX_WAIT", "Waiting"));
            for (const int slotId : bothSides)
                side(slotId)->setSelected(false);
        }
        plate->ShowStepTitle(LanguageManager::LoadKey("TX_BALANCING", "Balancing"));
    }
}

// The Balance step matches neither branch, so no countdown is drawn during it.
void TaiXiuMiniView::UpdateTimeView(int secondsLeft)
{
    const Steps step = room().CurrentStep;
    if (step == Steps::Bet)
        plate->showBettingTime(secondsLeft);
    else if (step == Steps::Idle || step == Steps::Pay)
        plate->showWaitingTime(secondsLeft);
}

void TaiXiuMiniView::StartBet()
{
    m_outcome.stopAll();
    plate->showEmpty();
    RemoveAllScaleAnim();
    // The side being entered keeps its amount; a confirmed one does not carry over to the next round.
    for (const int slotId : bothSides) {
        // An empty betSelected equals no side, so both are reset. With 5000 being entered on Big,
        // Big keeps its text and only Small returns to the placeholder.
        if (slotId != betSelected || betPanel->amount() == 0)
            side(slotId)->showEntry(placeHolder());
    }
}

void TaiXiuMiniView::CanCua(Money tai, Money xiu)
{
    // Comes before the totals, so that the amounts passed in are the last ones written.
    showBets();
    sideBig->showTotalAtOnce(tai);
    sideSmall->showTotalAtOnce(xiu);
}

void TaiXiuMiniView::ShowResultAnimation()
{
    m_outcome.stopAll();
    // The first callback closes the bet panel during the reveal, and the second carries on with
    // the winner and the sum.
    plate->reveal(
        room().Result, [this] { HideBetPannel(); }, [this] { ShowResult(); });
}

void TaiXiuMiniView::ShowResultMoney(const QString& text, int roomId)
{
    // The currency follows the room that paid, which need not be the one on the table.
    const bool isMain = m_state->moneyTypeOf(roomId) == MoneyType::Main;
    scrollDialog->ShowReceiveMoney(text + " " + (isMain ? serverConfigs().Gold : serverConfigs().Silver), bannerTime);
}

void TaiXiuMiniView::ShowBetMoney(const TXM3_Response& bet)
{
    BetMoneyItemView* label = lstBetItems.spawn(objSpawnBet);
    setLocalPosition(label, QPointF(Random::Instance().between(-flyingBetSpread, flyingBetSpread - 1), 0));
    // The label goes back to its pool through its own callback, so it must not be despawned
    // anywhere else while it flies.
    label->Init(side(bet.slotId)->totalLabel(), bet.userName, bet.bet, [this, label] { lstBetItems.despawn(label); });
}

// Brings the table in line with the state without animation. An unsettled round in Bet or Balance
// gets an empty plate; anything else shows the last dice.
void TaiXiuMiniView::UpdateUI()
{
    showJackpotAndStreaks();
    showBets();
    const Steps step = room().CurrentStep;
    // The step value lags behind a payout while its dice are shown, so the name tells whether there is a result.
    if (!room().isSettled() && (step == Steps::Bet || step == Steps::Balance)) {
        m_outcome.stopAll();
        plate->showEmpty();
        return;
    }
    ShowResultWithoutAnim();
    if (step == Steps::Pay || step == Steps::Idle)
        InitHistory(room().History); // in case the next round has cut the reveal short
}

void TaiXiuMiniView::showBets()
{
    // Cleared here and not in onFrame, so that a direct call also spares the next frame a second
    // drawing.
    m_areBetsStale = false;
    for (const int slotId : bothSides)
        side(slotId)->showBets(room().slot(slotId));
}

void TaiXiuMiniView::showJackpotAndStreaks()
{
    const JackpotEvent& event = m_state->jackpot;
    jackpotPanel->showEvent(event);
    lstWinningStreak->SetStreakValue(event.topWin);
    lstLosingStreak->SetStreakValue(event.topLose);
    TextWinningStreak->setText(QString::number(event.topWin));
    TextLosingStreak->setText(QString::number(event.topLose));
}

void TaiXiuMiniView::ShowResultWithoutAnim()
{
    plate->hideBettingTime();
    HideBetPannel();
    plate->showDice(room().Result);
    ShowResult();
}

// In Pay and Idle only the jackpot and streaks are refreshed. Otherwise old marks are cleared and
// a fresh routine shows the outcome, replacing one that may still be waiting.
void TaiXiuMiniView::ShowResult()
{
    showJackpotAndStreaks();
    const Steps step = room().CurrentStep;
    if (step == Steps::Pay || step == Steps::Idle)
        return;
    RemoveAllScaleAnim();
    plate->hideBettingTime();
    HideBetPannel();
    m_outcome.stopAll();
    m_outcome.start(showOutcome());
}

Routine TaiXiuMiniView::showOutcome()
{
    co_await nextFrame();
    plate->showResultDice(room().Result);
    // Read again after the wait, as the step may have changed in that frame.
    const Steps step = room().CurrentStep;
    if (step == Steps::Pay || step == Steps::Idle)
        co_return;
    // The winner comes from the newest history entry and the sum from the dice, so the round must
    // already be in the history by now.
    const QList<RoundHistory>& history = room().History;
    side(history.isEmpty() ? TXMSide::Small : history.last().result)->setWinning(true);
    plate->showSum(dice::sum(room().Result));
    InitHistory(room().History);
}

void TaiXiuMiniView::InitHistory(QList<RoundHistory>& history)
{
    // Trims the room's own list, not a copy, from its oldest end. A list three over the limit
    // loses its first three entries; a shorter one is left alone by the 0.
    history.remove(0, std::max<qsizetype>(0, history.size() - TotalHistoryToShow));
    historyStrip->InitHistory(history);
}

void TaiXiuMiniView::RemoveAllScaleAnim()
{
    for (const int slotId : bothSides) {
        side(slotId)->setWinning(false);
        side(slotId)->setSelected(false);
    }
}

void TaiXiuMiniView::ShowBetPanel(int slotId)
{
    const Steps step = room().CurrentStep;
    // The panel also opens in Idle, so an amount can be prepared before the round starts;
    // SendUserBet still waits for Bet.
    if (step != Steps::Bet && step != Steps::Idle)
        return;
    betSelected = slotId;
    showEntries(placeHolder());
    for (const int each : bothSides)
        side(each)->setSelected(each == slotId);
    betPanel->setAmount(0);
    betPanel->setVisible(true);
}

// Forgets the chosen side as well, so a caller that still needs it must use or copy it first.
void TaiXiuMiniView::HideBetPannel()
{
    betSelected.reset();
    for (const int slotId : bothSides)
        side(slotId)->setSelected(false);
    betPanel->setVisible(false);
}

// Only enters the whole balance as the amount; the player still has to confirm it.
void TaiXiuMiniView::BtnUserBetAllClicked()
{
    if (room().CurrentStep == Steps::Bet)
        betPanel->setAmount(balanceIn(moneyType()));
}

void TaiXiuMiniView::BtnUserCancelBetClicked()
{
    // Copied because HideBetPannel resets betSelected. During Bet, cancelling with 5000 entered
    // clears the amount and keeps the panel open; cancelling again at 0 closes it.
    const std::optional<int> selected = betSelected;
    if (betPanel->amount() == 0)
        HideBetPannel();
    if (selected && room().CurrentStep == Steps::Bet) {
        betPanel->setAmount(0);
        side(*selected)->showEntry(placeHolder());
    }
}

void TaiXiuMiniView::SendUserBet()
{
    const Money amount = betPanel->amount();
    // Leaves the panel open, so an amount entered in Idle can be confirmed once betting starts.
    if (!betSelected || room().CurrentStep != Steps::Bet || amount == 0)
        return;
    // An amount below the minimum is not sent, though the panel closes either way. The event fires
    // before HideBetPannel, which clears the side that it needs.
    if (amount >= minimumBet) {
        onBetConfirmed.fire(*betSelected, amount);
        side(*betSelected)->showEntry(placeHolder());
    }
    HideBetPannel();
}

void TaiXiuMiniView::showEntries(const QString& text)
{
    for (const int slotId : bothSides)
        side(slotId)->showEntry(text);
}
