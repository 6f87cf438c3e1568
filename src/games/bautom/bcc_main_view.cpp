/*
 * Shows a round as the server's messages describe it. The enter reply and the step push choose one
 * of the step methods, which redraw the slots, buttons and countdown, and then pass the step on to
 * m_stakes. A bet goes out through send and changes neither slots nor balance until BetResponse
 * brings the server's figures. The paying step and the payout may come in either order, and the
 * first of them closes the stakes. m_currentStep decides whether bets may be sent.
 */
#include "games/bautom/bcc_main_view.h"

#include "config/client_configs.h"
#include "core/broadcast.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "games/bautom/bau_tom_screens.h"
#include "games/common/chip_split.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

// Passes the balance on as a main money update, which the handler set in AwakeView writes to the
// label. Does nothing while no one is logged in.
void announceMain()
{
    if (const std::optional<User>& user = loggedInUser())
        Broadcast::UpdateUserMoney(user->money(), MoneyType::Main);
}

} // namespace

void BCCMainView::AwakeView()
{
    SceneBase::AwakeView();
    enterAPI.sendRequest();

    // The row keeps the choice; choosing a chip ends an all-in choice.
    betButtons->onChosen.add(this, [this](Money) { setAllIn(false); });
    // Adds one pile for each slot in the same order, so a slot id indexes both lists. The click
    // handler copies i, since it runs long after the loop.
    for (int i = 0; i < slotViews.size(); ++i) {
        slotViews[i]->onClick.add(this, [this, i] { onBet(i); });
        // A tighter pile than a table's, so that it keeps to the slot's free corner, clear of the face and name.
        piles.emplace_back(chipFlights, chipAreas[i] ? chipAreas[i] : slotViews[i], 40);
    }
    btnAllIn->onClick.add(this, &BCCMainView::allIn);
    btnReBet->onClick.add(this, &BCCMainView::reBet);
    btnx2->onClick.add(this, &BCCMainView::x2);
    btnChat->onClick.add(this, &BCCMainView::toggleChat);
    btnTop->onClick.add(this, [] { TopManager::ShowTopHonor({GameEnum::BCC, 0}); });
    // A button whose screen is not registered is hidden, as there would be nothing to open.
    btnTop->setVisible(Screens::has(ScreenName::topHonor));
    btnJackpots->onClick.add(this, [] { TopManager::ShowTopJP({GameEnum::BCC, 0}); });
    btnJackpots->setVisible(Screens::has(ScreenName::topJackpot));
    btnHistory->onClick.add(this, [] { Screens::open(BauTomScreen::history); });
    btnHistory->setVisible(Screens::has(BauTomScreen::history));
    btnLeave->onClick.add(this, &BCCMainView::OnBtnBackToLobby);

    chatPanel->setMiniChat(miniChat);
    // Closing the full panel brings the compact chat back.
    connect(chatPanel.get(), &QQuickItem::visibleChanged, this, [this] {
        if (!chatPanel->isVisible())
            miniChat->setVisible(true);
    });

    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int moneyType) {
        if (moneyType == MoneyType::Main)
            balance->setText(StringClass::FormatFormMoney(amount));
    });
    Broadcast::RegisterUpdateUserInfo(this, [this] { showBalance(); });
    showBalance();

    // Re-bet waits for a betting step with stakes to repeat, and double for the first answered
    // bet.
    btnReBet->SetEnableUIButton(false);
    btnx2->SetEnableUIButton(false);
    resultMoneyEffect->setVisible(false);
    timeRemain.StopCountDown();
    for (int i = 0; i < slotViews.size(); ++i)
        showMarks(i, bau_tom::Mark::None);
    showStrip();
}

void BCCMainView::showBalance()
{
    if (const std::optional<User>& user = loggedInUser())
        balance->setText(StringClass::FormatFormMoney(user->money()));
}

// Runs on the first entry and again after a reconnect, so it rebuilds the table from the reply
// instead of adding to what is shown.
void BCCMainView::EnterResponse(const bcc::RoomInfo& reply)
{
    TrackingEvents::Instance().Track("KlaKlouk", true);
    DialogManager::ShowLoading(false);
    roomInfo = reply;
    currentSlot = -1;
    miniChat->setRoomId(reply.roomId);
    chatPanel->setRoomId(reply.roomId);
    roundId->setText("#" + reply.roundId);
    betButtons->setValues(reply.betValues);

    m_strip = bau_tom::stripOf(reply.histories, stripPlaces);
    showStrip();

    m_currentStep = reply.timeStep.index;
    setAllIn(false);
    // Needed for the paying step, which does not clear the chips itself as the other two steps do.
    clearChips();
    if (m_currentStep == bcc::Step::idle) {
        idleStep(reply.timeStep);
    } else if (m_currentStep == bcc::Step::betting) {
        bettingStep(reply.timeStep);
    } else if (m_currentStep == bcc::Step::paying) {
        // The room's reply is used here without wins or a new balance: the faces light up without
        // amounts, and the player's money stays as it is.
        payingStep(reply.result, {}, 0);
        startCountdown(reply.timeStep.remaining(), "BCC_TIME_REMAINING");
    }
    // Has to come after the step methods, because idleStep sets the slots to zero.
    for (int i = 0; i < slotViews.size(); ++i) {
        const bcc::SlotInfo slot = reply.slots_.value(i);
        slotViews[i]->UpdateInfo(slot.totalBet, slot.count, slot.bet);
    }
    // The stake list starts empty even where the slots already show bets from the reply, so double
    // stays off until a new bet is answered.
    m_stakes.step(m_currentStep);
    btnx2->SetEnableUIButton(false);
}

void BCCMainView::StepPush(const TXM2_Push& push)
{
    newRound = true;
    // A push without a round id keeps the number on display.
    if (!push.roundId.isEmpty())
        roundId->setText("#" + push.roundId);
    m_currentStep = push.step.index;
    setAllIn(false);
    if (m_currentStep == bcc::Step::idle) {
        idleStep(push.step);
    } else if (m_currentStep == bcc::Step::betting) {
        bettingStep(push.step);
    } else if (m_currentStep == bcc::Step::paying) {
        // Only the clock and re-bet change here; the dice and wins come with the payout, in
        // PayPush.
        startCountdown(push.step.remaining(), "BCC_TIME_REMAINING");
        btnReBet->SetEnableUIButton(false);
    }
    m_stakes.step(m_currentStep);
    btnx2->SetEnableUIButton(false);
}

void BCCMainView::clearSlots()
{
    for (int i = 0; i < slotViews.size(); ++i) {
        slotViews[i]->ClearWin();
        showMarks(i, bau_tom::Mark::None);
    }
}

void BCCMainView::showMarks(int slotId, bau_tom::Mark mark)
{
    // A slot without such a mark in the layout is skipped.
    if (QQuickItem* twice = doubleMarks[slotId])
        twice->setVisible(mark == bau_tom::Mark::Double);
    if (QQuickItem* thrice = tripleMarks[slotId])
        thrice->setVisible(mark == bau_tom::Mark::Triple);
}

void BCCMainView::idleStep(const TXMStep& step)
{
    clearSlots();
    for (MiniRoundDoor* slot : slotViews.all())
        slot->UpdateInfo(0, 0, 0);
    clearChips();
    disk->setVisible(true);
    resultMoneyEffect->setVisible(false);
    startCountdown(step.remaining(), "BCC_GAME_WILL_START");
}

void BCCMainView::bettingStep(const TXMStep& step)
{
    // Betting starts from the same cleared table. The label is set afterwards because idleStep has
    // just written the text for a coming game.
    idleStep(step);
    timeLabel->setText(LanguageManager::LoadKey("BCC_TIME_REMAINING"));
    // A round paid without an answered bet leaves the last list empty, so re-bet stays off in the
    // next one.
    btnReBet->SetEnableUIButton(!m_stakes.last().isEmpty());
}

void BCCMainView::startCountdown(qint64 milliseconds, const char* key)
{
    timeLabel->setText(LanguageManager::LoadKey(key));
    // With no time left, a countdown still running from the step before is stopped.
    if (milliseconds > 0)
        timeRemain.StartCountDown(milliseconds);
    else
        timeRemain.StopCountDown();
}

void BCCMainView::payingStep(const QList<int>& dice, const QList<bcc::BCCSlotWin>& wins, Money newBalance)
{
    m_currentStep = bcc::Step::paying;
    resultController->show(dice);
    disk->setVisible(false);
    // From here on, a late bet reply or push is dropped.
    m_stakes.pay();
    btnReBet->SetEnableUIButton(false);
    btnx2->SetEnableUIButton(false);

    clearSlots();
    const std::array<int, bcc::faces> counts = bau_tom::faceCounts(dice);
    // With dice 1, 1, 4 the counts are 2 for face 1 and 1 for face 4: slot 1 lights up with the
    // double mark, slot 4 without a mark, and the others stay dark.
    for (int face = 0; face < slotViews.size() && face < bcc::faces; ++face) {
        if (counts[face] == 0)
            continue;
        slotViews[face]->ShowWinIcon();
        showMarks(face, bau_tom::markOf(counts[face]));
        if (const auto win = std::ranges::find(wins, face, &bcc::BCCSlotWin::slotId); win != wins.end())
            slotViews[face]->ShowWinValue(win->win);
    }
    settleChips(counts);

    // Zero stands for no balance given, as on entering, and must not overwrite the player's money.
    if (std::optional<User>& user = loggedInUser(); user && newBalance != 0)
        user->setMoney(newBalance);
    // Also reaches this scene's own handler, which rewrites the balance label.
    Broadcast::UpdateUserInfo();
}

void BCCMainView::PayPush(const bcc::BauTomResult& pay)
{
    addToStrip(pay.result);
    // A payout without slot wins still lights the faces, only without amounts.
    payingStep(pay.result, pay.slotWins.value_or(QList<bcc::BCCSlotWin>()), pay.money);
    startCountdown(pay.wait, "BCC_TIME_REMAINING");
}

void BCCMainView::BetResponse(const TXM3_Response& bet)
{
    // A payout can overtake the reply, whose balance is then older than the payout's.
    if (m_stakes.isPaid())
        return;
    if (std::optional<User>& user = loggedInUser()) {
        user->setMoney(bet.cash);
        announceMain();
    }
    // The balance above is updated even if the slot is refused here.
    if (!m_stakes.ownBet(bet.slotId, bet.totalUserInSlotBet))
        return;
    if (MiniRoundDoor* slot = slotAt(bet.slotId))
        slot->UpdateInfo(bet.totalBet, bet.userBetCount, bet.totalUserInSlotBet);
    // Chips fly for this one bet, while the slot shows the total.
    flyChips(bet.slotId, bet.bet, true);
    btnx2->SetEnableUIButton(true);
}

void BCCMainView::BetPush(const TXM3_Response& bet)
{
    MiniRoundDoor* slot = slotAt(bet.slotId);
    // The payout has already sent the piles away, so a late bet would leave chips lying on a
    // settled slot.
    if (!slot || m_stakes.isPaid())
        return;
    slot->UpdateOtherInfo(bet.totalBet, bet.userBetCount);
    flyChips(bet.slotId, bet.bet, false);
}

void BCCMainView::onSelectBet(int index)
{
    // Of the negative indexes, -3 alone leaves an all-in choice standing.
    if (index >= 0)
        betButtons->choose(index); // which ends an all-in choice
    else if (index != -3)
        setAllIn(false);
}

void BCCMainView::allIn()
{
    setAllIn(true);
}

void BCCMainView::setAllIn(bool isOn)
{
    isAllIn = isOn;
    btnAllIn->SetSelected(isOn);
}

void BCCMainView::onBet(int slotId)
{
    currentSlot = slotId;
    const std::optional<User>& user = loggedInUser();
    // All-in stakes the whole balance, so 5000 on hand sends 5000. Without a user it gives 0,
    // which is not sent.
    const Money amount = isAllIn ? (user ? user->money() : 0) : betButtons->chosen();
    if (amount > 0 && m_currentStep == bcc::Step::betting && slotAt(slotId)) {
        send(slotId, amount);
        newRound = false;
    }
    // An all-in choice lasts for one tap on a slot, whether or not a bet went out.
    setAllIn(false);
}

void BCCMainView::send(int slotId, Money amount)
{
    const std::optional<User>& user = loggedInUser();
    if (!user || !roomInfo)
        return;
    betAPI.sendRequest(roomInfo->roomId, slotId, user->userId, amount, MoneyType::Main);
}

void BCCMainView::reBet()
{
    if (m_currentStep == bcc::Step::betting) {
        // Taking the list empties it, so the same stakes cannot be sent twice.
        for (const auto& [slotId, amount] : m_stakes.takeReBet()) {
            if (amount > 0 && m_currentStep == bcc::Step::betting)
                send(slotId, amount);
        }
        btnReBet->SetEnableUIButton(false);
    }
    setAllIn(false);
}

void BCCMainView::x2()
{
    if (m_currentStep == bcc::Step::betting) {
        // Sends each slot's total once more: 200 on a slot sends another 200, and once the
        // server's total of 400 is back, the next tap sends 400.
        for (const auto& [slotId, amount] : m_stakes.current().entries()) {
            if (amount > 0)
                send(slotId, amount);
        }
    }
    setAllIn(false);
}

void BCCMainView::toggleChat()
{
    if (miniChat->isVisible()) {
        miniChat->setVisible(false);
        chatPanel->ShowDialog();
    } else {
        chatPanel->HideDialog();
        miniChat->setVisible(true);
    }
}

void BCCMainView::OnBtnBackToLobby()
{
    // Without a room there is nothing to leave on the server, so the lobby loads at once;
    // otherwise it waits for LeaveResponse.
    if (!roomInfo || roomInfo->roomId <= 0) {
        SwitchScene(lobbyBundle, lobbyScene);
        StartLoadScene();
        return;
    }
    roomOutApi.sendRequest(roomInfo->roomId);
}

void BCCMainView::LeaveResponse(const OkResponse&)
{
    SwitchScene(lobbyBundle, lobbyScene);
    StartLoadScene();
}

void BCCMainView::showStrip()
{
    for (int i = 0; i < strip.size(); ++i) {
        // Places beyond the known throws are hidden.
        strip[i]->setVisible(i < m_strip.size());
        if (i < m_strip.size())
            strip[i]->show(m_strip[i]);
    }
}

void BCCMainView::addToStrip(const QList<int>& dice)
{
    m_strip.prepend(dice);
    // The newest stands first, so the cut drops the oldest: a ninth throw pushes out the first.
    if (m_strip.size() > stripPlaces)
        m_strip.resize(stripPlaces);
    showStrip();
}

void BCCMainView::flyChips(int slotId, Money amount, bool isOwn)
{
    // Splitting an amount into chips needs the room's bet values, so nothing flies before the
    // enter reply.
    if (!bcc::isFace(slotId) || slotId >= int(piles.size()) || !roomInfo)
        return;
    QQuickItem* from = isOwn ? static_cast<QQuickItem*>(betButtons.get()) : crowd.get();
    piles[slotId].add(from, chips::split(roomInfo->betValues, amount, 3), roomInfo->betValues, nullptr,
                      isOwn ? loggedInUser().value_or(User()).userId : QString(), true);
}

void BCCMainView::settleChips(const std::array<int, bcc::faces>& counts)
{
    // Whole piles move, other players' chips included: to the player's balance from a face that
    // came up, to the dish from the rest.
    for (int face = 0; face < int(piles.size()) && face < bcc::faces; ++face)
        piles[face].flyTo(counts[face] > 0 ? balance.get() : disk.get());
}

void BCCMainView::clearChips()
{
    for (ChipPile& pile : piles)
        pile.clear();
}
