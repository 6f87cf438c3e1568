/*
 * Runs the machine as a chain of requests, replies and routines: CallPlayAction sends the bets,
 * XHKPlayResponse starts presentRound, and that routine either plays the next queued turn, opens
 * the bonus or frees the page. Placed credits are taken from the shown balance at once, and the
 * server's figures replace that balance as replies come in. m_isSpinning locks the page from the
 * sending of a play until its round, and any bonus it opened, has ended. A re-join through
 * XHKReconnectResponse rebuilds the same state from the server's answer. Code that changes the
 * lock, the bonus state, the room or auto play calls showControls afterwards, since the buttons do
 * not follow by themselves.
 */
#include "games/slots/fruit/slots_mari_hk_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "hub/push_handler.h"
#include "hub/top_manager.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/win/top_effect.h"

using namespace fruit;

namespace {

// Cells of the main ring that lead on to something: 0 runs the lucky ring and 12 opens the bonus.
// presentRound tests both only for a round that brings no follow-up turns.
constexpr int luckyResult = 0;
constexpr int bonusResult = 12;
constexpr double finishWait = 0.5;
constexpr double resultWait = 0.8;
constexpr double tapPause = 1;
constexpr int colourTurns = 3; // the colour and lucky rings turn this many times more than the main ring

QString money(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

} // namespace

// Wires widgets and handlers, then puts the page into its empty state. ClearRound and showControls
// come last because they write to the figures and buttons set up above.
void SlotsMariHKMainView::AwakeView()
{
    for (int cell = 0; cell < lstSlots.size(); ++cell)
        lstSlots[cell]->setFruit(hkCellFace(cell));
    for (int cell = 0; cell < lstSlotsColor.size(); ++cell)
        lstSlotsColor[cell]->setFruit(colourFace(cell));
    // The lucky ring repeats the fruits in order: with eight slots, cell 9 shows the same picture
    // as cell 1.
    for (int cell = 0; cell < lstSlotsLucky.size(); ++cell)
        lstSlotsLucky[cell]->setFruit(emojiOf(Fruit(cell % slotCount)));
    for (int slot = 0; slot < lstSlotButtons.size(); ++slot)
        lstSlotButtons[slot]->onClick.add(this, [this, slot] { OnBtnBetSlotClicked(slot); });
    for (int slot = 0; slot < lstColourButtons.size(); ++slot)
        lstColourButtons[slot]->onClick.add(this, [this, slot] { OnBtnBetSlotColorClicked(slot); });
    m_prices.awake([this](int index) { OnBtnSelectCreditPriceClicked(index); });
    m_rooms.awake();
    btnBetAll->onClick.add(this, &SlotsMariHKMainView::OnBtnBetAllClicked);
    btnCancel->onClick.add(this, &SlotsMariHKMainView::OnBtnCancelBetClicked);
    btnPlay->onClick.add(this, &SlotsMariHKMainView::OnBtnPlayClicked);
    btnPlay->onLongPress.add(this, &SlotsMariHKMainView::OnBtnAutoPlayClicked);
    m_double.awake();
    btnTapping->onClick.add(this, &SlotsMariHKMainView::OnBtnTappingClicked);
    // The two handlers are attached here because the header builds this request object without
    // them.
    xhkMiniGamePlayApi.handlerPlayResponse.add(this, &SlotsMariHKMainView::XHKMiniGamePlayResponse);
    xhkMiniGamePlayApi.handlerMiniGameTimeoutResponse.add(this, &SlotsMariHKMainView::XHKMiniGameTimeOutResponse);
    PushHandler::followAll(this, [this](const HuAll_Response& pots) { OnHuUpdate(pots); });
    txtBetMoney->setText("0");
    tappingPanel->setVisible(false);
    potSlider->setVisible(false);
    ClearRound();
    showControls();
}

// Forgets the previous room, so betting stays off until a reply fills roomData again. If the
// client configuration names this game and a room, that room is joined again; otherwise the player
// chooses one.
void SlotsMariHKMainView::onActivated()
{
    TrackingEvents::Instance().Track("SlotsMariHK", true);
    GamePage::onActivated();
    m_rooms.activated();
    roomData.reset();
    m_rooms.applyCurrency();
    ClientConfigs& configs = clientConfigs();
    if (configs.GameId().toLower() == u"xhk" && configs.RoomId != 0)
        xhkReconnectApi.sendRequest(int(configs.RoomId));
    else
        m_rooms.show(FruitRooms::Panel::Rooms);
}

void SlotsMariHKMainView::CallReconnect()
{
    // Without a room there is nothing to rejoin, so a reconnect during room selection sends
    // nothing.
    if (roomData)
        xhkReconnectApi.sendRequest(roomData->roomId);
}

// Rooms and buying in.

void SlotsMariHKMainView::OnBtnAcceptRoomSelect()
{
    DialogManager::ShowScreenCover(true);
    // Remembered until the reply, where it tells an accepted room from an enter reply that should
    // not open the buy-in panel.
    m_wantsBuyIn = true;
    xhkEnterApi.sendRequest(m_rooms.moneyType());
}

// Takes over the room's data for both entering and rejoining. On false the old roomData is left as
// it was, and the callers stop there.
bool SlotsMariHKMainView::showRoom(const XHK0_Response& reply)
{
    if (!FruitPrices::canBuyIn(reply.creditPrices)) {
        DialogManager::ShowScreenCover(false);
        DialogManager::announce(LanguageManager::LoadKey("FRUIT_NO_PRICES"));
        return false;
    }
    // The pot bar measures the room it was pushed in; another room waits for its own push.
    if (!roomData || roomData->roomId != reply.roomId)
        potSlider->setVisible(false);
    // Stored after the comparison above, which needs the previous room's id, and before the price
    // is selected below, which reads the new list.
    roomData = reply;
    m_prices.show(reply.creditPrices);
    // Keeps the chosen position when the new room has fewer prices: index 4 with three prices
    // becomes 2.
    currentBetIndex = std::clamp(currentBetIndex, 0, int(reply.creditPrices.size()) - 1);
    OnBtnSelectCreditPriceClicked(currentBetIndex);
    txtWinUserMoney->setText(money(reply.winUserMoney));
    return true;
}

void SlotsMariHKMainView::XHKEnterResponse(const XHK0_Response& reply)
{
    if (!showRoom(reply))
        return;
    m_rooms.applyCurrency();
    // A bonus still open on the server comes before buying in, so the player goes straight to the
    // machine.
    if (reply.miniGameInfo) {
        m_rooms.show(FruitRooms::Panel::Game);
        OpenSCBB(reply.miniGameInfo->id);
    } else if (std::exchange(m_wantsBuyIn, false)) {
        m_rooms.show(FruitRooms::Panel::BuyIn);
    }
    showControls();
}

// Sets the price locally; the server learns of it with the buy-in request. An index outside the
// room's list changes nothing.
void SlotsMariHKMainView::OnBtnSelectCreditPriceClicked(int index)
{
    if (!roomData || index < 0 || index >= roomData->creditPrices.size())
        return;
    currentBetIndex = index;
    creditPrice = roomData->creditPrices[index];
    m_prices.choose(index);
}

void SlotsMariHKMainView::OnBtnAcceptCreditPriceClicked()
{
    if (!roomData)
        return;
    DialogManager::ShowScreenCover(true);
    xhkBuyInApi.sendRequest(QString::number(roomData->roomId), creditPrice);
}

void SlotsMariHKMainView::XHKBuyInResponse(const XHK1_Response& reply)
{
    m_rooms.show(FruitRooms::Panel::Game);
    // A positive price from the server replaces the chosen one. This has to happen before
    // UpdateCredits, which works the credits out from creditPrice.
    if (reply.creditPrice > 0)
        creditPrice = reply.creditPrice;
    txtBetMoney->setText(money(creditPrice));
    UpdateCredits();
    m_sound.CashIn();
    ClearRound();
    showControls();
}

// Brings the page in line with what the server says of the room. The order matters: currency
// first, then room and price, then the locks are released, and only then may a bonus open or auto
// play go on.
void SlotsMariHKMainView::XHKReconnectResponse(const XHK0_Response& reply)
{
    // Cleared at once so that the next activation does not take the same stored room for one to
    // rejoin.
    clientConfigs().setGameId({});
    clientConfigs().RoomId = 0;
    // A round that is being shown goes on as it is.
    if (m_isSpinning && m_presentation.isRunning())
        return;
    // Set before the figures are drawn, because balance() reads the currency that m_rooms holds.
    m_rooms.setMoneyType(reply.moneyType);
    if (!showRoom(reply))
        return;
    if (reply.creditPrice > 0) {
        creditPrice = reply.creditPrice;
        // If a price occurs twice, the last one counts: 500 in the list 100, 500, 500 gives index
        // 2. A price that is not in the list leaves the index alone.
        if (const int last = int(reply.creditPrices.lastIndexOf(reply.creditPrice)); last >= 0)
            currentBetIndex = last;
    }
    txtBetMoney->setText(money(creditPrice));
    UpdateCredits();
    // The page is free again: a play lost with the connection, or a bonus whose end was not heard, is over.
    m_sending.stop();
    m_isSpinning = false;
    m_pushWait.stop();
    // Closes the old bonus before the reply may open one, so OpenSCBB starts from the Bet state
    // with the countdown off.
    if (currentState == SlotHKState::SCBB || tappingPanel->isVisible())
        endSCBB();
    if (reply.roundInfo) {
        m_double.setWinCredit(reply.roundInfo->win);
        m_double.canBigSmall = reply.roundInfo->canDouble && m_double.winCredit > 0;
    }
    if (reply.miniGameInfo) {
        m_rooms.show(FruitRooms::Panel::Game);
        OpenSCBB(reply.miniGameInfo->id);
    } else if (reply.creditPrice > 0) {
        m_rooms.show(FruitRooms::Panel::Game);
        // The spinning flag and the push wait were cleared above; CallPlayAction returns early
        // while a bonus counts as open.
        if (isAutoPlay_)
            CallPlayAction();
    } else {
        m_rooms.show(FruitRooms::Panel::BuyIn);
    }
    showControls();
}

// Credits and bets.

Money SlotsMariHKMainView::balance() const
{
    return m_rooms.balance();
}

// With a user, the balances are taken over first and then drawn; without one, the current balance
// is only drawn again.
void SlotsMariHKMainView::UpdateCredits(const std::optional<UserResult>& user)
{
    if (user)
        FruitRooms::applyBalances(*user);
    setTotalCredits(creditsOf(balance(), creditPrice));
    txtBalance->setProperty("moneyType", m_rooms.moneyType());
    txtBalance->setText(money(balance()));
}

// Takes a signed number of credits, not money: -1 at a credit price of 100 turns a balance of 5000
// into 4900.
void SlotsMariHKMainView::UpdateUserMoney(Money credits)
{
    m_rooms.setBalance(balance() + credits * creditPrice);
    UpdateCredits();
}

void SlotsMariHKMainView::ClearRound()
{
    m_bets.clear();
    showBets();
    ClearEffect();
    setWin(0);
}

void SlotsMariHKMainView::ClearEffect()
{
    for (const Refs<MariSlotsItemView>* ring : {&lstSlots, &lstSlotsColor, &lstSlotsLucky}) {
        for (MariSlotsItemView* cell : ring->all())
            cell->StopEffect();
    }
}

// The fruit buttons have two uses: they place a credit between rounds and can tap while the bonus
// runs.
void SlotsMariHKMainView::OnBtnBetSlotClicked(int betId)
{
    if (currentState == SlotHKState::SCBB) {
        if (!m_isSpinning && canBetSCBB)
            sendTap();
        return;
    }
    // place comes last in the test, so no bet is placed while a round runs or no room is known. If
    // it refuses, the function returns before a credit is taken.
    if (m_isSpinning || !roomData || !m_bets.place(betId, m_double.totalCredits()))
        return;
    UpdateUserMoney(-1);
    // The sound numbers run against the slots: slot 0 plays S7 and slot 7 plays S0.
    m_sound.Bet("S" + QString::number(7 - betId));
    showBets();
}

void SlotsMariHKMainView::OnBtnBetSlotColorClicked(int betId)
{
    if (isBusy() || !roomData)
        return;
    // The result is the number of credits to take, which may be more than one; 0 means that
    // nothing was placed.
    const int credits = m_bets.placeColour(betId, m_double.totalCredits());
    if (credits == 0)
        return;
    UpdateUserMoney(-credits);
    m_sound.Bet("S" + QString::number(7 - betId));
    showBets();
}

void SlotsMariHKMainView::OnBtnBetAllClicked()
{
    if (isBusy() || !roomData)
        return;
    std::array<bool, slotCount> open;
    open.fill(true);
    int placed = m_bets.placeAll(m_double.totalCredits(), open);
    // The total is not lowered until UpdateUserMoney runs, so the first part is subtracted by
    // hand: of 10 credits with 8 placed on fruits, 2 are left for the colours.
    placed += m_bets.placeAllColours(m_double.totalCredits() - placed, roomData->mainPrice);
    if (placed > 0) {
        UpdateUserMoney(-placed);
        m_sound.CashIn();
    }
    showBets();
}

void SlotsMariHKMainView::OnBtnCancelBetClicked()
{
    if (isBusy())
        return;
    // totalBetCredit counts what was taken from the shown balance and not yet played. Bets that
    // merely stand from an earlier round are cleared below without a refund.
    if (m_bets.totalBetCredit > 0) {
        UpdateUserMoney(m_bets.totalBetCredit);
        // Set to zero together with the refund, so that the same credits are not paid back twice.
        m_bets.totalBetCredit = 0;
        m_sound.ReceiveCoin();
    }
    ClearRound();
}

// Playing.

void SlotsMariHKMainView::OnBtnPlayClicked()
{
    if (isBonusOpen())
        return;
    // During a round a press only ends auto play; the round runs to its end and no new one
    // follows.
    isAutoPlay_ = false;
    showControls();
    if (!m_isSpinning)
        CallPlayAction();
}

void SlotsMariHKMainView::OnBtnAutoPlayClicked()
{
    if (isBonusOpen())
        return;
    isAutoPlay_ = true;
    showControls();
    if (!m_isSpinning)
        CallPlayAction();
}

// Starts one round, for the play button as well as for auto play. It does not test m_isSpinning
// itself, so callers make sure that no round is running.
void SlotsMariHKMainView::CallPlayAction()
{
    if (!roomData) {
        btnPlay->ResetButton();
        return;
    }
    // The room refuses a play while its bonus is open: auto play waits, and the bonus's end plays on.
    if (isBonusOpen())
        return;
    m_double.winCredit = 0;
    setWin(0);
    m_sound.StopCommonSound();
    m_sound.StopWinSound();
    m_double.clearNumber();
    // No new credits since the last play means repeating the remembered bets. With 6 on fruits and
    // 5 on colours, 10 credits are too few, and auto play stops with a message.
    if (m_bets.totalBetCredit < 1) {
        // The check counts the colour bets of the repeat too.
        const Money repeat = FruitBets::sum(m_bets.old) + FruitBets::sum(m_bets.oldColours);
        if (m_double.totalCredits() < repeat) {
            isAutoPlay_ = false;
            btnPlay->ResetButton();
            showControls();
            DialogManager::ShowPopupDialog(
                {.title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                 .content = LanguageManager::LoadKey("ANNOUNCEMENT_NOTE_ENOUGH")
                                .replace("{0}", m_rooms.moneyType() == MoneyType::Main ? serverConfigs().Gold
                                                                                       : serverConfigs().Silver)});
            return;
        }
        // Nothing is taken locally for a repeat, so nothing comes back should the play be refused.
        if (repeat > 0) {
            m_bets.current = m_bets.old;
            m_bets.colours = m_bets.oldColours;
        }
    } else {
        // New credits make the whole table the bet to remember, for the next press or the next
        // auto round.
        m_bets.old = m_bets.current;
        m_bets.oldColours = m_bets.colours;
    }
    showBets();
    if (!m_bets.any()) {
        isAutoPlay_ = false;
        btnPlay->ResetButton();
        showControls();
        return;
    }
    // Locked before the request goes out, so that bets cannot change between sending and the
    // reply.
    m_isSpinning = true;
    m_double.canBigSmall = false;
    showControls();
    m_sending.stop();
    m_sending = start(sendPlay(roomData->roomId, m_bets.placed(), m_bets.placedColours()));
}

// The lists are taken by value because the routine may wait for the session long after its caller
// has returned.
Routine SlotsMariHKMainView::sendPlay(int roomId, QList<Slot> bets, QList<Slot> colours)
{
    // While the session is being resumed a play would be refused.
    if (!FruitRooms::canSend()) {
        Wait ready = until([] { return FruitRooms::canSend(); }, 0.1);
        co_await ready;
    }
    xhkPlayApi.sendRequest(QString::number(roomId), bets, colours);
}

// Serves the server's reply and also each follow-up turn that presentRound passes on.
void SlotsMariHKMainView::XHKPlayResponse(const XHK2_Response& reply)
{
    // Shows the balance after the stake but before the win; the win would otherwise be visible
    // while the light still runs. The final balance comes from reply.user at the end of
    // presentRound.
    if (reply.user)
        m_rooms.setBalance(reply.moneyAfterBet);
    UpdateCredits();
    ClearEffect();
    m_presentation.stop();
    m_presentation = start(presentRound(reply));
    txtWinUserMoney->setText(money(reply.winUserMoney));
}

// Decides first whether the refusal concerns a play the page still waits for. Only then does it
// unlock the page, stop auto play and return the credits.
void SlotsMariHKMainView::XHKPlayErrorResponse(const ErrorMessage& error)
{
    if (!FruitRooms::canSend()) {
        // Refused only because it reached the new connection before the session was back; the re-join frees the
        // page.
        return;
    }
    if (m_presentation.isRunning() || isBonusOpen()) {
        // A play sent after a re-join while the one lost with the connection was still on its way: that one is
        // being shown, or opened the bonus, and the room refused the second. Nothing was taken for it.
        return;
    }
    m_isSpinning = false;
    isAutoPlay_ = false;
    btnPlay->ResetButton();
    showControls();
    // For the two shortage codes the credits stay counted in totalBetCredit, so cancelling can
    // still return them. Otherwise they are refunded, and the next press repeats the remembered
    // bets.
    if (error.code != ErrorMessage::notEnoughMoney && error.code != FruitRooms::notEnoughCredit) {
        // What was taken from the balance as the credits were placed comes back.
        UpdateUserMoney(m_bets.totalBetCredit);
        m_bets.totalBetCredit = 0;
    }
    FruitRooms::showPlayRefusal(*this, "xhk", error);
}

// Shows one reply from light to balances. The reply is held by value, since it must last through
// the waits below.
Routine SlotsMariHKMainView::presentRound(XHK2_Response reply)
{
    // The stake now belongs to the round. From here on the bets only stand, and cancelling them
    // returns nothing.
    m_bets.totalBetCredit = 0;
    showBets();
    DialogManager::ShowLoading(false);
    // Cells off the rings cannot be shown: such a round ends at once with the server's balances.
    const bool fits = reply.result >= 0 && reply.result < lstSlots.size() && reply.colorResult >= 0 &&
                      reply.colorResult < std::max(1, lstSlotsColor.size()) && reply.win >= 0;
    // A machine without colour cells still passes with colour result 0, because the limit above is
    // at least 1.
    if (fits) {
        // Not awaited, so the colour light runs alongside the main one; the round goes on when the
        // main light has stopped.
        start(runLight(&lstSlotsColor, 0, reply.colorResult, m_timing.loop * colourTurns, m_timing, nullptr, 0));
        co_await runLight(&lstSlots, 0, reply.result, m_timing.loop, m_timing, &m_sound, reply.result);
        m_double.setWinCredit(reply.win);
        m_sound.Spin("SpinFinish");
        co_await seconds(finishWait);
        PlaySoundByResult(reply.result);
        co_await seconds(resultWait);
    }
    if (fits && reply.turns.isEmpty()) {
        // A lucky cell outside the lucky ring skips the extra light, and the round ends in the
        // usual way.
        if (reply.result == luckyResult && reply.dainhan >= 0 && reply.dainhan < lstSlotsLucky.size()) {
            co_await runLight(&lstSlotsLucky, 0, reply.dainhan, m_timing.loop * colourTurns, m_timing, nullptr, 0);
        } else if (reply.result == bonusResult) {
            // The balances are settled here because this branch returns before the common ending.
            // m_isSpinning stays set, which keeps the page locked until the end push or a re-join
            // releases it.
            UpdateCredits(reply.user);
            m_sound.HuPho();
            OpenSCBB(reply.miniGameId);
            co_return;
        }
    } else {
        // Turns join the back of the queue, behind those already waiting, and so play in the order
        // received.
        for (const XHK2_Response& turn : reply.turns)
            stackTurns.push(turn);
    }
    if (reply.payHu > 0)
        TopEffect::ShowPotEffect(reply.payHu);
    UpdateCredits(reply.user);
    // The page is freed only when no turn is left. The last turn's own win and canDouble then
    // decide whether doubling is offered.
    if (stackTurns.empty()) {
        if (reply.win > 0)
            m_sound.WinTheme();
        m_double.canBigSmall = reply.canDouble && reply.win > 0;
        m_isSpinning = false;
        showControls();
        if (isAutoPlay_)
            CallPlayAction();
        co_return;
    }
    // Copied before pop, which destroys the element that front refers to.
    const XHK2_Response next = stackTurns.front();
    stackTurns.pop();
    // The last step of the routine, because XHKPlayResponse stops m_presentation, this routine's
    // own handle, and puts the next turn in its place.
    XHKPlayResponse(next);
}

void SlotsMariHKMainView::PlaySoundByResult(int result) const
{
    // A cell that carries no fruit has no result sound.
    if (const std::optional<Fruit> fruit = hkRing().fruitOf(result))
        m_sound.Result(*fruit);
}

// Doubling up.

void SlotsMariHKMainView::doubleUp(int big, Money stake)
{
    m_isSpinning = true;
    showControls();
    xhkDoubleApi.sendRequest(QString::number(roomData->roomId), big, stake);
}

void SlotsMariHKMainView::XHKDoubleResponse(const XHK3_Response& reply)
{
    m_rooms.setBalance(reply.moneyAfterBet);
    UpdateCredits();
    m_presentation.stop();
    // The reply is repacked into the type that SpinBigSmall takes. The page stays locked until
    // doubleUpShown runs.
    m_presentation = start(m_double.SpinBigSmall(
        {.user = reply.user, .value = reply.value, .win = reply.win, .moneyAfterBet = reply.moneyAfterBet}));
}

void SlotsMariHKMainView::XHKDoubleErrorResponse(const ErrorMessage& error)
{
    // The stake was not taken: the same double-up is offered again.
    m_isSpinning = false;
    m_double.canBigSmall = m_double.betBigSmallCredit > 0;
    showControls();
    // While the session cannot send, the error is not shown; the double-up is offered again all
    // the same.
    if (FruitRooms::canSend())
        handleErrorMessage("xhk", 3, error);
}

void SlotsMariHKMainView::doubleUpShown(const XES3_Response& reply)
{
    m_isSpinning = false;
    // A loss empties the table and the win figure, while a win leaves the bets standing.
    if (reply.win <= 0)
        ClearRound();
    UpdateCredits(reply.user);
    showControls();
}

// The tapping bonus.

void SlotsMariHKMainView::OpenSCBB(const QString& id)
{
    miniGameId = id;
    txtTapWon->setText("0");
    tappingPanel->setVisible(true);
    objTappingTimer->setVisible(false);
    objTappingHelper->setVisible(true);
    showControls();
    if (isAutoPlay_)
        OnBtnTappingClicked();
}

void SlotsMariHKMainView::OnBtnTappingClicked()
{
    if (!roomData)
        return;
    // The visible helper marks the stage: while it shows, a press asks to enter the bonus; once
    // the countdown has replaced it, a press is a tap.
    if (tappingPanel->isVisible() && objTappingHelper->isVisible()) {
        xhkMiniGameEnterApi.sendRequest(miniGameId, roomData->roomId);
        return;
    }
    if (currentState == SlotHKState::SCBB && canBetSCBB)
        sendTap();
}

void SlotsMariHKMainView::sendTap()
{
    if (!roomData)
        return;
    // One tap at a time: the flag returns only after the reply and the pause that follows it.
    canBetSCBB = false;
    xhkMiniGamePlayApi.sendRequest(QString("3"), roomData->roomId, QString("{}"));
}

void SlotsMariHKMainView::XHKMiniGameEnterResponse(const SLO2_Response& reply)
{
    objTappingTimer->setVisible(true);
    objTappingHelper->setVisible(false);
    // A negative time counts as 0. When the countdown runs out, the bonus closes here without
    // waiting for the server.
    tappingTimer.SetTimer(std::max(0, reply.time), [this] { CloseSCBB(); });
    currentState = SlotHKState::SCBB;
    canBetSCBB = true;
    showControls();
    if (isAutoPlay_)
        sendTap();
}

// The panel and its helper stay, so another press can ask to enter again.
void SlotsMariHKMainView::XHKMiniGameEnterErrorResponse(const ErrorMessage&)
{
    currentState = SlotHKState::Bet;
    canBetSCBB = false;
    showControls();
}

void SlotsMariHKMainView::XHKMiniGamePlayResponse(const ::XHKMiniGamePlayResponse& reply)
{
    m_sound.Bet("S7");
    UpdateCredits(reply.user);
    m_double.setWinCredit(reply.totalCredit);
    txtTapWon->setText(money(m_double.winCredit));
    after(tapPause, [this] {
        // The bonus may end during the one-second pause. Without this test a late callback would
        // allow taps again and let auto play send one.
        if (currentState != SlotHKState::SCBB)
            return;
        canBetSCBB = true;
        if (isAutoPlay_)
            sendTap();
    });
}

void SlotsMariHKMainView::CloseSCBB()
{
    // The countdown is over; the push that ends the bonus frees the page, or the re-join if it does not come.
    endSCBB();
    // Started anew on every close, so the wait counts from the latest one. While it runs,
    // isBonusOpen keeps new plays back.
    m_pushWait.stop();
    m_pushWait = start(waitForPush());
}

void SlotsMariHKMainView::XHKMiniGameTimeOutResponse(const ErrorMessage&)
{
    CloseSCBB();
}

bool SlotsMariHKMainView::isBonusOpen() const
{
    return currentState == SlotHKState::SCBB || tappingPanel->isVisible() || m_pushWait.isRunning();
}

// Only takes the bonus off the screen; m_isSpinning is left to the callers, as the server may not
// have ended the bonus yet.
void SlotsMariHKMainView::endSCBB()
{
    currentState = SlotHKState::Bet;
    canBetSCBB = false;
    tappingTimer.DisableTimer();
    tappingPanel->setVisible(false);
    showControls();
}

Routine SlotsMariHKMainView::waitForPush()
{
    co_await seconds(pushWait);
    // No push came in time, so the room is asked for its state, and XHKReconnectResponse releases
    // the page.
    if (roomData)
        xhkReconnectApi.sendRequest(roomData->roomId);
}

void SlotsMariHKMainView::MiniGameTimeoutResponse(const MiniGameTimeout& push)
{
    // Only a bonus that is open, or whose end is awaited, ends by the push; and once.
    const bool isOpen = tappingPanel->isVisible() || m_pushWait.isRunning();
    if (push.gameId.toLower() != u"xhk" || !isOpen)
        return;
    m_pushWait.stop();
    endSCBB();
    m_isSpinning = false;
    m_double.canBigSmall = m_double.betBigSmallCredit > 0;
    m_sound.StopHuPho();
    showControls();
    // Must follow the stopped wait and the hidden panel, as CallPlayAction does nothing while
    // either still marks the bonus as open.
    if (isAutoPlay_)
        CallPlayAction();
}

// Leaving, figures.

void SlotsMariHKMainView::OnBtnCloseClicked()
{
    // One request is enough: further presses are ignored until the answer arrives.
    if (m_isLeaving)
        return;
    if (!roomData || roomData->roomId <= 0) {
        leave();
        return;
    }
    // Sent mid-round too; the round's balances come with the answer.
    m_isLeaving = true;
    roomMiniGameOutApi.sendRequest(roomData->roomId);
}

void SlotsMariHKMainView::RoomMiniGameOutResponse(const User& user)
{
    m_isLeaving = false;
    if (std::optional<User>& player = clientConfigs().User; player && user.valid())
        player->UpdateUser(user);
    // The page closes even if the answer carries no valid user; only the update of the balances is
    // skipped.
    leave();
}

void SlotsMariHKMainView::leave()
{
    // Stopped first, so that a round in progress cannot go on drawing or start the next auto play
    // on a closed page.
    m_presentation.stop();
    m_isSpinning = false;
    ClearRound();
    HidePage();
}

void SlotsMariHKMainView::OnBtnTopPlayerClicked()
{
    TopManager::ShowTopHonor({GameEnum::SlotsHK});
}

void SlotsMariHKMainView::OnHuUpdate(const HuAll_Response& pots)
{
    m_rooms.showPots(pots, "xhk", currentBetIndex);
}

void SlotsMariHKMainView::OnPotProgress(const XHKPot_Response& push)
{
    // Clamping cannot repair a value that is not a number, so such a value becomes 0. A push of
    // 37.5 sets the bar to 0.375 and the text to 37.5%; 130 is shown as 100.0%.
    const double percent = std::isfinite(push.potPercent) ? std::clamp(double(push.potPercent), 0.0, 100.0) : 0;
    potSlider->setVisible(true);
    potSlider->setProperty("value", percent / 100);
    txtPotProgress->setText(QString::number(percent, 'f', 1) + "%");
}

// Drawing.

void SlotsMariHKMainView::showBets()
{
    // Stops at the shorter of labels and slots, so a layout with fewer labels does not read or
    // write out of range.
    for (int slot = 0; slot < lstBet.size() && slot < slotCount; ++slot)
        lstBet[slot]->setText(QString::number(m_bets.current[size_t(slot)]));
    for (int slot = 0; slot < lstBetColor.size() && slot < colourSlots; ++slot)
        lstBetColor[slot]->setText(QString::number(m_bets.colours[size_t(slot)]));
    // Every credit that the next play sends, standing or new.
    setTotalBet(m_bets.standing());
}

// Works every button out afresh from the room, the lock, the bonus state and auto play, so it must
// run after those have changed.
void SlotsMariHKMainView::showControls()
{
    const bool idle = !isBusy() && roomData;
    for (UIButton* button : lstSlotButtons.all())
        button->setInteractable(idle || (currentState == SlotHKState::SCBB && !m_isSpinning));
    for (UIButton* button : lstColourButtons.all())
        button->setInteractable(idle);
    btnBetAll->setInteractable(idle);
    btnCancel->setInteractable(idle);
    // Stays on during a round, because that is when a press has to be able to stop auto play.
    btnPlay->setInteractable(bool(roomData) && currentState != SlotHKState::SCBB);
    m_double.showControls(idle);
    objAuto->setVisible(isAutoPlay_);
}
