/*
 * Runs a round of the machine from the bets to the paid win. Credits placed are taken from the
 * backend's balance at once; CallPlayAction sends them, XESPlayResponse starts SpinSlots, and
 * endRound applies the final balances and, on auto play, starts the next round. A double-up takes
 * a similar path through doubleUp, XESDoubleResponse and doubleUpShown. Both share m_isSpinning,
 * which locks betting from the request to the end of the show, and m_isAwaitingReply, which is
 * true only until the answer. Final balances wait in m_unsettled, so that a show cut short can
 * still be settled.
 */
#include "games/slots/fruit/fruit_machine.h"

#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "ui/dialog_manager.h"
#include "ui/win/top_effect.h"

using namespace fruit;

namespace {

// Pauses of the result show, in seconds.
constexpr double finishWait = 0.5;
constexpr double resultWait = 0.8;
constexpr double luckyLoseWait = 0.5;
constexpr double luckyWait = 1;

QString money(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

} // namespace

// The double-up reaches the machine only through these four hooks. They capture this and read the
// members when called, so they follow the current room, balance and price.
FruitMachine::FruitMachine(Node* page, FruitBackend& backend, FruitSound sound, FruitOptions options)
    : txtBetMoney(page, "creditPrice"),
      txtWinUserMoney(page, "winUserMoney"),
      m_page(page),
      m_backend(backend),
      m_sound(std::move(sound)),
      m_options(options),
      m_double(page, m_sound,
               {.isBusy = [this] { return m_isSpinning || !m_room; },
                .coveredCredits = [this] { return creditsOf(m_backend.balance(), m_creditPrice); },
                .send = [this](int big, Money stake) { doubleUp(big, stake); },
                .shown = [this](const XES3_Response& reply) { doubleUpShown(reply); }}),
      lstSlots(page, "fruitCell"),
      lstSlotButtons(page, "fruitSlot"),
      lstBet(page, "fruitBet"),
      lstBetResult(page, "fruitPay"),
      m_prices(page),
      lstLightBig(page, "lightBig"),
      lstLightSmall(page, "lightSmall"),
      txtTotalWinMoney(page, "fruitTotalWin"),
      txtBalance(page, "fruitBalance"),
      btnBetAll(page, "betAll"),
      btnCancel(page, "cancelBets"),
      btnPlay(page, "play"),
      objAuto(page, "autoMark")
{
}

void FruitMachine::awake()
{
    for (int cell = 0; cell < lstSlots.size(); ++cell)
        lstSlots[cell]->setFruit(emojiOf(mariCellFruit(cell)));
    for (int slot = 0; slot < lstSlotButtons.size(); ++slot)
        lstSlotButtons[slot]->onClick.add(m_page, [this, slot] { OnBtnBetSlotClicked(slot); });
    m_prices.awake([this](int index) { OnBtnSelectCreditPriceClicked(index); });
    btnBetAll->onClick.add(m_page, [this] { OnBtnBetAllClicked(); });
    btnCancel->onClick.add(m_page, [this] { OnBtnCancelBetClicked(); });
    btnPlay->onClick.add(m_page, [this] { OnBtnPlayClicked(); });
    btnPlay->onLongPress.add(m_page, [this] { OnBtnAutoPlayClicked(); });
    m_double.awake();
    txtBetMoney->setText("0");
    for (int slot = 0; slot < lstBet.size(); ++slot) {
        lstBet[slot]->setText("0");
        lstBetResult[slot]->setText("0");
    }
    reset();
}

// The routines are stopped before the state is cleared, so that none of them resumes on a round
// that is gone. Assigning a fresh m_bets also drops the bets of the last round, which ClearRound
// alone is not relied on to do, so Play has nothing to repeat from another room.
void FruitMachine::reset()
{
    m_presentation.stop();
    m_sending.stop();
    m_room.reset();
    m_isSpinning = false;
    m_isAutoPlay = false;
    m_double.canBigSmall = false;
    m_unsettled.reset();
    m_double.winCredit = m_double.betBigSmallCredit = totalWinCredit = 0;
    m_bets = {};
    txtTotalWinMoney->setText("0");
    m_double.clearNumber();
    setWin(0);
    setTotalBet(0);
    ClearRound();
    stopCells();
    UpdateCredits();
}

// A room without a usable price is refused before anything is changed, so the machine still holds
// its former room when this returns false.
bool FruitMachine::showRoom(const XES0_Response& room)
{
    if (!FruitPrices::canBuyIn(room.creditPrices))
        return false;
    m_room = room;
    m_multipliers = multipliersOf(room);
    m_prices.show(room.creditPrices);
    for (int slot = 0; slot < lstBetResult.size() && slot < slotCount; ++slot)
        lstBetResult[slot]->setText(QString::number(m_multipliers[size_t(slot)]));
    txtWinUserMoney->setText(money(room.winUserMoney));
    // The index chosen in the last room is kept where it fits: 4 in a room of three prices becomes
    // 2. The check above guarantees at least one price, so the upper bound is never below 0.
    m_betIndex = std::clamp(m_betIndex, 0, int(room.creditPrices.size()) - 1);
    m_creditPrice = room.creditPrices.first();
    OnBtnSelectCreditPriceClicked(m_betIndex);
    showControls();
    return true;
}

void FruitMachine::resumeRoom(const XES0_Response& room)
{
    // A price that is not in the room's list gives -1, and the index then stays as it is, while
    // the credits below are still counted at the price bought in at.
    if (const int last = int(room.creditPrices.lastIndexOf(room.creditPrice)); last >= 0)
        m_betIndex = last;
    m_creditPrice = room.creditPrice > 0 ? room.creditPrice : m_creditPrice;
    txtBetMoney->setText(money(m_creditPrice));
    UpdateCredits();
    if (room.roundInfo && room.roundInfo->win > 0) {
        m_double.setWinCredit(room.roundInfo->win);
        m_double.canBigSmall = room.roundInfo->canDouble;
    }
    showControls();
}

// Choosing only marks the price and stores it; the credits shown are counted again when
// XESBuyInResponse or UpdateCredits runs.
void FruitMachine::OnBtnSelectCreditPriceClicked(int index)
{
    if (!m_room || index < 0 || index >= m_room->creditPrices.size())
        return;
    m_betIndex = index;
    m_creditPrice = m_room->creditPrices[index];
    m_prices.choose(index);
}

// The price in the reply wins over the one chosen here; a price of 0 or less leaves the chosen
// one. It must be set before UpdateCredits, which counts the credits from it.
void FruitMachine::XESBuyInResponse(const XES1_Response& reply)
{
    if (reply.creditPrice > 0)
        m_creditPrice = reply.creditPrice;
    txtBetMoney->setText(money(m_creditPrice));
    UpdateCredits();
    m_sound.CashIn();
    ClearRound();
    showControls();
}

// Credits are derived from the balance and the price, not kept as money of their own. New balances
// are therefore applied first; without a user the figures are only counted again from what the
// backend holds.
void FruitMachine::UpdateCredits(const std::optional<UserResult>& user)
{
    if (user)
        m_backend.applyBalances(*user);
    setTotalCredits(creditsOf(m_backend.balance(), m_creditPrice));
    showBalance();
}

void FruitMachine::showBalance()
{
    txtBalance->setProperty("moneyType", m_backend.balanceType());
    txtBalance->setText(money(m_backend.balance()));
}

// The increase is in credits, not money: at a price of 100, -3 takes 300 from the balance. The
// result does not go below 0.
void FruitMachine::UpdateUserMoney(Money increase)
{
    m_backend.setBalance(std::max<Money>(0, m_backend.balance() + increase * m_creditPrice));
    showBalance();
}

void FruitMachine::ClearRound()
{
    m_bets.clear();
    showBets();
    for (QQuickItem* light : lstLightBig.all())
        light->setVisible(false);
    for (QQuickItem* light : lstLightSmall.all())
        light->setVisible(false);
}

bool FruitMachine::isOpen(int slot) const
{
    // A slot that pays nothing takes nothing.
    return slot >= 0 && slot < slotCount && m_multipliers[size_t(slot)] > 0;
}

// One credit moves from the balance to the slot. A bet that place refuses costs nothing and only
// redraws the figures; after an accepted one the balance falls by the price and the credits by
// one, so both stay in step.
void FruitMachine::OnBtnBetSlotClicked(int betId)
{
    if (m_isSpinning || !m_room || !isOpen(betId))
        return;
    if (!m_bets.place(betId, m_double.totalCredits())) {
        showBets();
        return;
    }
    UpdateUserMoney(-1);
    setTotalCredits(m_double.totalCredits() - 1);
    setTotalBet(m_bets.totalBetCredit);
    // The sound names run against the slot order: slot 0 plays S7 and slot 7 plays S0.
    m_sound.Bet("S" + QString::number(7 - betId));
    showBets();
}

void FruitMachine::OnBtnBetAllClicked()
{
    if (m_isSpinning || !m_room)
        return;
    std::array<bool, slotCount> open{};
    for (int slot = 0; slot < slotCount; ++slot)
        open[size_t(slot)] = isOpen(slot);
    // placeAll returns the number of credits it placed, and exactly that many are charged; with 0
    // the balance and totals stay untouched.
    const int placed = m_bets.placeAll(m_double.totalCredits(), open);
    if (placed > 0) {
        UpdateUserMoney(-placed);
        setTotalCredits(m_double.totalCredits() - placed);
        setTotalBet(m_bets.totalBetCredit);
        m_sound.CashIn();
    }
    showBets();
}

// totalBetCredit counts credits taken and not yet played. endRound sets it to 0, so bets still
// shown from a finished round cannot be refunded here.
void FruitMachine::OnBtnCancelBetClicked()
{
    if (m_isSpinning || m_bets.totalBetCredit <= 0)
        return;
    const Money back = m_bets.totalBetCredit;
    UpdateUserMoney(back);
    setTotalCredits(m_double.totalCredits() + back);
    m_bets.totalBetCredit = 0;
    setTotalBet(0);
    ClearRound();
    m_sound.ReceiveCoin();
}

// Pressing Play during a spin does not start another round; it only ends auto play, so the round
// being shown becomes the last.
void FruitMachine::OnBtnPlayClicked()
{
    m_isAutoPlay = false;
    showControls();
    if (!m_isSpinning)
        CallPlayAction();
}

void FruitMachine::OnBtnAutoPlayClicked()
{
    m_isAutoPlay = true;
    showControls();
    if (!m_isSpinning)
        CallPlayAction();
}

// Starts a round with the bets on the table, or with the last round's when nothing has been placed
// since. Either way m_bets.old ends up holding the bets sent, ready for the next repeat. Every
// early return resets the play button, since no reply will come to do it.
void FruitMachine::CallPlayAction()
{
    if (!m_room) {
        btnPlay->ResetButton();
        return;
    }
    stopCells();
    m_sound.StopCommonSound();
    m_sound.StopWinSound();
    m_double.clearNumber();
    setWin(0);
    if (m_bets.totalBetCredit <= 0) {
        const Money repeat = m_bets.sum(m_bets.old);
        // Only a machine that charges repeats itself checks them here: a repeat of 12 credits with
        // 10 left clears the round and ends auto play. Otherwise the repeat is sent without a
        // charge, and the reply's moneyAfterBet brings the balance up to date.
        if (m_options.takesRepeatLocally && repeat > m_double.totalCredits()) {
            ClearRound();
            setTotalBet(0);
            btnPlay->ResetButton();
            m_isAutoPlay = false;
            showControls();
            return;
        }
        m_bets.current = m_bets.old;
        m_bets.totalBetCredit = repeat;
        if (m_options.takesRepeatLocally && repeat > 0) {
            UpdateUserMoney(-repeat);
            setTotalCredits(m_double.totalCredits() - repeat);
        }
        setTotalBet(repeat);
        showBets();
    } else {
        // New bets were charged as they were placed, so they are only remembered here, not charged
        // again.
        m_bets.old = m_bets.current;
    }
    if (!m_bets.any()) {
        btnPlay->ResetButton();
        m_isAutoPlay = false;
        showControls();
        return;
    }
    // Both flags are set before sending, because sendWhenReady drops a request that is no longer
    // awaited, and a backend may answer from within the call.
    m_isSpinning = true;
    m_isAwaitingReply = true;
    m_double.canBigSmall = false;
    showControls();
    // The room and the bets are captured by value, as the request may go out later, when the
    // members could have changed.
    send([this, roomId = m_room->roomId, bets = m_bets.placed()] { m_backend.play(roomId, bets); });
}

// An earlier wait is stopped first, so at most one request is pending.
void FruitMachine::send(std::function<void()> request)
{
    m_sending.stop();
    if (m_backend.canSend())
        request();
    else
        m_sending = m_page->start(sendWhenReady(std::move(request)));
}

Routine FruitMachine::sendWhenReady(std::function<void()> request)
{
    constexpr double checkInterval = 0.1;
    Wait ready = until([this] { return m_backend.canSend(); }, checkInterval);
    co_await ready;
    // The request may have been abandoned during the wait; then it must not reach the server, as
    // its stake is no longer counted.
    if (m_isAwaitingReply)
        request();
}

// The balance after the bet is shown at once, while the balances with the win are held in
// m_unsettled until the light has stopped. Otherwise the figures would give the result away during
// the spin.
void FruitMachine::XESPlayResponse(const XES2_Response& reply)
{
    m_isAwaitingReply = false;
    m_backend.setBalance(std::max<Money>(0, reply.moneyAfterBet));
    UpdateCredits();
    stopCells();
    txtWinUserMoney->setText(money(reply.winUserMoney));
    m_unsettled = reply.user;
    m_unsettledCanDouble = reply.canDouble && reply.win > 0;
    // A cell off the ring or a win below nothing cannot be shown: the round ends at once with the server's balances.
    if (reply.result < 0 || reply.result >= lstSlots.size() || reply.win < 0) {
        ClearRound();
        endRound(reply);
        return;
    }
    m_presentation.stop();
    m_presentation = m_page->start(SpinSlots(reply));
    m_page->start(SpinLight(&lstLightBig, reply.bigMultip));
    m_page->start(SpinLight(&lstLightSmall, reply.smallMultip));
}

void FruitMachine::XESPlayError()
{
    // The bets stay where they are; auto play stops, since only the end of a round starts the next.
    m_isAwaitingReply = false;
    m_isSpinning = false;
    m_isAutoPlay = false;
    btnPlay->ResetButton();
    showControls();
}

// Does nothing once the answer has come. Setting the total to 0 without a refund makes
// CallPlayAction take its repeat branch, so auto play sends m_bets.old again.
void FruitMachine::abandonRequest()
{
    if (!m_isAwaitingReply)
        return;
    m_isAwaitingReply = false;
    m_isSpinning = false;
    m_bets.totalBetCredit = 0;
    setTotalBet(0);
    UpdateCredits();
    showControls();
    if (m_isAutoPlay)
        CallPlayAction();
}

// Stopping the presentation means that endRound or doubleUpShown will not run for it, so their
// settling is done here. Auto play and the double-up offer end too, and no new round follows.
void FruitMachine::settleNow()
{
    if (!m_isSpinning)
        return;
    m_presentation.stop();
    if (m_unsettled)
        UpdateCredits(m_unsettled);
    m_unsettled.reset();
    m_isSpinning = false;
    m_isAutoPlay = false;
    m_double.canBigSmall = false;
    m_bets.totalBetCredit = 0;
    setTotalBet(0);
    ClearRound();
    showControls();
}

// The order matters: settleNow sets the total of a running round to 0, so what is left afterwards
// is credits placed and never played. Refunding first would give back a stake already spent.
void FruitMachine::leave()
{
    settleNow();
    if (m_bets.totalBetCredit > 0) {
        UpdateUserMoney(m_bets.totalBetCredit);
        m_bets.totalBetCredit = 0;
        setTotalBet(0);
    }
    m_isAutoPlay = false;
    ClearRound();
    UpdateCredits();
}

// Auto play comes last, because CallPlayAction needs the total at 0 to repeat the bets, and it
// sets m_isSpinning again. It also withdraws the double-up offered just above, so under auto play
// a win is not held up by it.
void FruitMachine::endRound(const XES2_Response& reply)
{
    UpdateCredits(reply.user);
    m_unsettled.reset();
    if (reply.canDouble && reply.win > 0)
        m_double.canBigSmall = true;
    m_bets.totalBetCredit = 0;
    setTotalBet(0);
    m_isSpinning = false;
    showControls();
    if (m_isAutoPlay)
        CallPlayAction();
}

// The reply is taken by value, since the routine goes on across its waits after the caller's
// reference may have gone.
Routine FruitMachine::SpinSlots(XES2_Response reply)
{
    DialogManager::ShowLoading(false);
    const int from = m_options.startsWhereStopped ? m_currentResultIndex : 0;
    co_await runLight(&lstSlots, from, reply.result, m_timing.loop, m_timing, &m_sound, reply.result);
    m_sound.Spin("SpinFinish");
    const bool isLucky = mariRing().isLucky(reply.result);
    // On a Lucky cell the win is held back here; ShowLuckyResult adds it after its extra cells
    // have lit.
    if (!isLucky) {
        addTotalWin(reply.win);
        setWin(reply.win);
    }
    co_await seconds(finishWait);
    m_currentResultIndex = reply.result;

    // Three outcomes follow. A plain round without a double-up clears the table; one with it makes
    // the win the stake on offer, so a win of 20 offers 20. A Lucky cell first plays its sound,
    // then either loses and clears or goes on to ShowLuckyResult.
    if (!isLucky && !reply.canDouble) {
        ClearRound();
    } else if (!isLucky) {
        m_double.winCredit = m_double.betBigSmallCredit = reply.win;
        PlaySoundByResult(reply.result);
        co_await seconds(resultWait);
    } else {
        PlaySoundByResult(reply.result);
        co_await seconds(resultWait);
        if (!reply.canDouble) {
            m_sound.LuckyLose();
            co_await seconds(luckyLoseWait);
            ClearRound();
        } else {
            co_await ShowLuckyResult(reply);
        }
    }
    // A jackpot shows whatever else the round was.
    if (reply.payHu > 0) {
        // The jackpot adds to the total but replaces the round's win: a win of 20 and a jackpot of
        // 500 on a plain cell raise the total by 520, and the win then shows 500.
        addTotalWin(reply.payHu);
        setWin(reply.payHu);
        TopEffect::ShowPotEffect(reply.payHu);
    }
    if (reply.canDouble)
        m_sound.WinTheme();
    endRound(reply);
}

// Run types 1 to 4 light the extra cells one after another, two seconds each, so three cells take
// six seconds. A cell off the ring keeps its sounds and pauses but lights nothing. For other run
// types the win is added at once.
Routine FruitMachine::ShowLuckyResult(XES2_Response reply)
{
    if (reply.runType >= 1 && reply.runType <= 4) {
        for (int cell : reply.luckys) {
            m_sound.LuckyWait(1);
            co_await seconds(luckyWait);
            m_sound.LuckyBoom();
            if (cell >= 0 && cell < lstSlots.size())
                lstSlots[cell]->LoopSelectItem(m_timing.fadeTime);
            co_await seconds(luckyWait);
        }
    }
    addTotalWin(reply.win);
    m_double.setWinCredit(reply.win);
}

Routine FruitMachine::SpinLight(const Refs<>* lights, int value)
{
    // The multiplier is held between 0 and 1000 before lightSteps turns it into steps.
    for (const LightStep& step : lightSteps(std::clamp(value, 0, 1000), lights->size())) {
        TurnOnLight(*lights, step.light);
        co_await seconds(step.wait);
    }
}

void FruitMachine::TurnOnLight(const Refs<>& lights, int index) const
{
    if (lights.size() == 0)
        return;
    // Exactly one light is on, and the index wraps round the row: index 9 on 4 lights turns on
    // light 1.
    for (int i = 0; i < lights.size(); ++i)
        lights[i]->setVisible(i == index % lights.size());
}

void FruitMachine::PlaySoundByResult(int result) const
{
    // A cell that has no fruit stays silent.
    if (const std::optional<Fruit> fruit = mariRing().fruitOf(result))
        m_sound.Result(*fruit);
}

// Called by the double-up through its send hook. Setting m_isSpinning makes its isBusy hook true
// and locks the bets until doubleUpShown or XESDoubleError.
void FruitMachine::doubleUp(int big, Money stake)
{
    m_isSpinning = true;
    m_isAwaitingReply = true;
    showControls();
    send([this, roomId = m_room->roomId, big, stake] { m_backend.doubleUp(roomId, big, stake); });
}

void FruitMachine::XESDoubleResponse(const XES3_Response& reply)
{
    m_isAwaitingReply = false;
    m_backend.setBalance(std::max<Money>(0, reply.moneyAfterBet));
    UpdateCredits();
    m_unsettled = reply.user;
    m_presentation.stop();
    // Keeping the routine in m_presentation lets settleNow cut a double-up short just as it does a
    // spin.
    m_presentation = m_page->start(m_double.SpinBigSmall(reply));
}

void FruitMachine::XESDoubleError()
{
    // The stake was not taken: the same double-up is offered again.
    m_isAwaitingReply = false;
    m_isSpinning = false;
    m_double.canBigSmall = m_double.betBigSmallCredit > 0;
    showControls();
}

// Called through the shown hook. The final balances are applied only now, and m_unsettled is
// emptied after that, so settleNow cannot apply them a second time.
void FruitMachine::doubleUpShown(const XES3_Response& reply)
{
    m_isSpinning = false;
    if (reply.win > 0)
        addTotalWin(reply.win);
    else
        ClearRound();
    UpdateCredits(reply.user);
    m_unsettled.reset();
    showControls();
}

// A negative amount counts as 0, so the total never falls before the next reset.
void FruitMachine::addTotalWin(Money credits)
{
    totalWinCredit += std::max<Money>(0, credits);
    txtTotalWinMoney->setText(money(totalWinCredit));
}

void FruitMachine::showBets()
{
    for (int slot = 0; slot < lstBet.size() && slot < slotCount; ++slot)
        lstBet[slot]->setText(QString::number(m_bets.current[size_t(slot)]));
}

// Play stays enabled during a spin, as long as there is a room, so that auto play can be turned
// off; the other buttons need an idle machine. Call this after each change of the flags, since
// nothing else updates the buttons.
void FruitMachine::showControls()
{
    const bool idle = !m_isSpinning && m_room;
    for (int slot = 0; slot < lstSlotButtons.size(); ++slot)
        lstSlotButtons[slot]->setInteractable(idle && isOpen(slot));
    btnBetAll->setInteractable(idle);
    btnCancel->setInteractable(idle);
    btnPlay->setInteractable(bool(m_room));
    m_double.showControls(idle);
    objAuto->setVisible(m_isAutoPlay);
}

void FruitMachine::stopCells()
{
    for (MariSlotsItemView* cell : lstSlots.all())
        cell->StopEffect();
}
