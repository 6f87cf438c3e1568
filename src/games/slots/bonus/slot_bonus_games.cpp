/*
 * Plays the bonus games of a line slot machine in panels over it: a treasure pick, a wheel, a
 * lucky card, a mini slot and a double-up. After attach has bound the machine and created its two
 * requests, enter asks for a game, the reply opens its panel, and moves and replies alternate
 * until finish closes it and enters the next game or returns to the machine. m_open names the
 * running game, and m_round changes whenever one opens or closes. Delayed work keeps the round it
 * began in and drops out once the two differ.
 */
#include "games/slots/bonus/slot_bonus_games.h"

#include "config/client_configs.h"
#include "core/log_manager.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "games/common/play_errors.h"
#include "games/slots/line/slot_machine_main_view.h"
#include "network/line_slot_rules.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

constexpr double nextPickDelay = 1;
constexpr double treasureEndDelay = 1;
constexpr double wheelCloseDelay = 2;
constexpr double cardCloseDelay = 2;
constexpr double collectCloseDelay = 3;
constexpr double miniReelDelay = 0.5;
constexpr double miniAutoReelDelay = 0.2;
// Not a plain time like the others: it is multiplied by the machine's pace, so a pace of 0.5 holds
// for one second.
constexpr double miniEndHold = 2;

QString money(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

template <class Record>
std::optional<Record> parseText(const QString& text)
{
    return json::parse<Record>(text.toUtf8());
}

} // namespace

// Must run before any game is entered, because enterApi and playApi are empty until they are given
// the machine's code here. The mini reels borrow the machine's own pictures.
void SlotBonusGames::attach(SlotMachineMainView* machine)
{
    m_machine = machine;
    enterApi.emplace(this, machine->code());
    enterApi->handler.add(this, &SlotBonusGames::SLOMiniGameEnterResponse);
    enterApi->handlerError.add(this, &SlotBonusGames::onEnterFailed);
    playApi.emplace(this, machine->code());
    playApi->handlerOpenTreasure.add(this, &SlotBonusGames::onTreasure);
    playApi->handlerDouble.add(this, &SlotBonusGames::onDouble);
    playApi->handlerSlotSpin.add(this, &SlotBonusGames::onMiniSpin);
    miniSymbols.pictureOf = [machine](int symbol, bool) { return machine->pictureOf(symbol, false); };
    miniSymbols.effectOf = [](int) { return nullptr; };
    // One past the last symbol, as symbols count from 1: six ordinary symbols give 7 here, and the
    // loop below adds the pictures of 1 to 6.
    const int symbolCount = line_slot::symbolsOf(machine->code()).ordinary + 1;
    QStringList strip;
    for (int symbol = 1; symbol < symbolCount; ++symbol)
        strip << machine->pictureOf(symbol, false);
    for (ReelView* reel : lstReelMiniGame.all()) {
        reel->setOwner(&miniSymbols);
        reel->setProperty("stripPictures", strip);
        reel->RandomSymbols(symbolCount);
    }
    playApi->handlerError.add(this, &SlotBonusGames::onMoveFailed);
}

void SlotBonusGames::AwakeView()
{
    // The index is captured by value, so each chest sends its own place and not the last one.
    for (int chest = 0; chest < lstTreasure.size(); ++chest)
        lstTreasure[chest]->onClick.add(this, [this, chest] { SendOpenTreasure(chest); });
    btnSpin->onClick.add(this, &SlotBonusGames::OnBtnSpinClicked);
    for (int choice = 0; choice < choices.size(); ++choice)
        choices[choice]->onClick.add(this, [this, choice] { OnBtnBetClicked(choice); });
    objBtnReceive->onClick.add(this, &SlotBonusGames::OnBtnReceiveClicked);
    btnMiniSlotSpin->onClick.add(this, &SlotBonusGames::OnBtnMiniGameSpinClicked);
    btnBig->onClick.add(this, &SlotBonusGames::OnBtnMiniGameTaiXiuBigClicked);
    btnSmall->onClick.add(this, &SlotBonusGames::OnBtnMiniGameTaiXiuSmallClicked);
    panelDouble->setVisible(false);
    wheelApi.handler.add(this, &SlotBonusGames::onWheel);
    cardApi.handler.add(this, &SlotBonusGames::onCard);
    receiveApi.handler.add(this, &SlotBonusGames::onCollected);
    receiveApi.handlerError.add(this, &SlotBonusGames::onCollectFailed);
    wheelApi.handlerError.add(this, [this](const ErrorMessage& error) {
        m_canSpin = true; // a failed spin allows another
        btnSpin->setInteractable(true);
        onMoveFailed(error);
    });
    // After a failed choice the player may choose again, unless the winnings are already being
    // collected.
    cardApi.handlerError.add(this, [this](const ErrorMessage&) {
        for (UIButton* choice : choices.all())
            choice->setInteractable(!m_isRewarding);
    });
    panelMiniGameTreasure->setVisible(false);
    panelMiniGameVQMM->setVisible(false);
    panelMiniGameLuckyCard->setVisible(false);
    panelMiniGameSlot3->setVisible(false);
}

void SlotBonusGames::enter(const QString& miniGameId)
{
    if (!m_machine)
        return;
    enterApi->sendRequest(miniGameId, m_machine->roomId());
}

// A failed enter leaves nothing open: the round goes on with free spins.
void SlotBonusGames::onEnterFailed(const ErrorMessage&)
{
    // With a game still open, the failed enter changes nothing and the game goes on.
    if (m_open.isEmpty() && m_machine)
        m_machine->CheckFreeSpin(0);
}

// Opens the panel that the state's id names and restores what the server already knows of the
// game, so a new game and a resumed one take the same way. Each branch starts its countdown from
// the time in the state.
void SlotBonusGames::SLOMiniGameEnterResponse(const SLO2_Response& state)
{
    LogManager::LogError("Go here " + state.id);
    if (!m_machine)
        return;
    // Raised before the branches take their copy of it, so that timers and waits of an earlier
    // game no longer match.
    ++m_round;
    m_total = 0;
    m_resends = 0;
    if (state.id == slot_bonus::treasure) {
        m_open = state.id;
        const int round = m_round;
        timerMiniGameTreasure.DisableTimer();
        timerMiniGameTreasure.SetTimer(state.time, [this, round] {
            // The countdown does not close the game at once: closeLater adds closeAfterTimeout and
            // then checks the round a second time.
            if (round == m_round)
                start(closeLater(closeAfterTimeout, true, round));
        });
        showTotal(0);
        for (UIButton* chest : lstTreasure.all()) {
            chest->setInteractable(true);
            chest->setProperty("result", QString());
            chest->setProperty("isOpen", false);
        }
        panelMiniGameTreasure->setVisible(true);
        m_isPicking = false;
        // Chests opened before a reconnect are opened again without asking the server. Unreadable
        // info counts as none opened. Only wins above zero add to the total: 200 and then 0 leave
        // 200.
        for (const SLOOpenTreasure_Response& opened :
             parseText<QList<SLOOpenTreasure_Response>>(state.info).value_or(QList<SLOOpenTreasure_Response>{})) {
            openChest(opened);
            showTotal(m_total + std::max<Money>(0, opened.win));
        }
    } else if (state.id == slot_bonus::wheel) {
        m_open = state.id;
        const int round = m_round;
        const MiniGameVQMMInfo info = parseText<MiniGameVQMMInfo>(state.info).value_or(MiniGameVQMMInfo{});
        isDouble = false;
        txtResult->setText({});
        txtFreeSpin->setText(QString::number(info.turn));
        // The state says which of the two wheels comes next, so the right one stands ready before
        // the first tap.
        setGold(info.isGold);
        m_canSpin = true;
        btnSpin->setInteractable(true);
        panelMiniGameVQMM->setVisible(true);
        timerMiniGameVQMM.DisableTimer();
        timerMiniGameVQMM.SetTimer(state.time, [this, round] {
            if (round == m_round)
                start(closeLater(closeAfterTimeout, true, round));
        });
    } else if (state.id == slot_bonus::card) {
        m_open = state.id;
        const int round = m_round;
        const MiniGameLuckyCardInfo info =
            parseText<MiniGameLuckyCardInfo>(state.info).value_or(MiniGameLuckyCardInfo{});
        currentSelected = 0;
        m_isRewarding = false;
        objBtnReceive->setVisible(false);
        // A resumed game starts from the total won so far, not from zero.
        showTotal(info.totalWin);
        mainCard->showBack();
        for (CardView* card : lstCard.all())
            card->showBack();
        if (CardView* first = lstCard[0])
            objSelected->setX(first->x());
        for (UIButton* choice : choices.all())
            choice->setInteractable(true);
        panelMiniGameLuckyCard->setVisible(true);
        timerMiniGame.DisableTimer();
        timerMiniGame.SetTimer(state.time, [this, round] {
            // Unlike the other three games, the card game closes as soon as its countdown ends.
            if (round == m_round)
                finish(true);
        });
    } else if (state.id == slot_bonus::miniSlotState) {
        // A round resumed after a lost reply starts again from the spin button; its total so far stays.
        const bool isResumed = m_open == slot_bonus::miniSlotState;
        m_open = state.id;
        const int round = m_round;
        const MiniGameInfo info = parseText<MiniGameInfo>(state.info).value_or(MiniGameInfo{});
        m_isMiniGameSpinning = false;
        if (!isResumed)
            m_totalWinMiniSlot = 0;
        btnMiniSlotSpin->setInteractable(true);
        txtMiniSlotFreeCount->setText(QString::number(std::max(0, info.count)));
        txtTotalMiniSlotWinValue->setText(StringClass::FormatFormMoney(m_totalWinMiniSlot));
        clearMiniLines();
        panelMiniGameSlot3->setVisible(true);
        timerMiniGameSlot3.DisableTimer();
        timerMiniGameSlot3.SetTimer(state.time, [this, round] {
            if (round == m_round)
                start(closeLater(closeAfterTimeout, true, round));
        });
    } else if (m_open.isEmpty()) {
        m_machine->CheckFreeSpin(0); // a state of a kind this machine does not play
    }
}

void SlotBonusGames::showTotal(Money total)
{
    // m_total is also what the next treasure win is added to and what the notice after collecting
    // shows, so the labels and the sum are changed together here.
    m_total = total;
    lblTotalWinTreasure->setText(money(total));
    lblTotalWin->setText(money(total));
}

// The double-up.

void SlotBonusGames::offerDouble(bool isOffered)
{
    if (!isOffered)
        isDouble = false;
    panelDouble->setVisible(isOffered);
    btnBig->setInteractable(true);
    btnSmall->setInteractable(true);
}

void SlotBonusGames::sendDouble(bool isBig)
{
    // One guess at a time, and none while the reels turn. isDouble stays set until the reply, a
    // failure or a new wheel game.
    if (isDouble || !m_machine || m_machine->isSpinning())
        return;
    isDouble = true;
    btnBig->setInteractable(false);
    btnSmall->setInteractable(false);
    playApi->sendMove(slot_bonus::doubleUp, m_machine->roomId(), isBig ? "{\"big\":true}" : "{\"big\":false}");
}

void SlotBonusGames::onDouble(const SLODouble_Response& result)
{
    playApi->answered();
    // The panel closes after either outcome, even without a machine to show the win on.
    panelDouble->setVisible(false);
    isDouble = false;
    if (!m_machine)
        return;
    // A result of 7 with a win reads as 7, a dot, then the amount with its plus sign and currency;
    // without a win the amount is a bare 0.
    m_machine->ShowReceiveMoney(QString::number(result.result) + " · " +
                                (result.win > 0 ? "+" + money(result.win) + " " + m_machine->currencyName() : "0"));
    m_machine->UpdateCredits(result.user);
}

// The mini slot.

void SlotBonusGames::OnBtnMiniGameSpinClicked()
{
    // The flag set below stays on through the whole chain of spins, so the button starts the chain
    // once and cannot add a spin in between.
    if (m_isMiniGameSpinning || m_open != slot_bonus::miniSlotState || !m_machine)
        return;
    m_isMiniGameSpinning = true;
    btnMiniSlotSpin->setInteractable(false);
    sendMiniSpin();
}

void SlotBonusGames::sendMiniSpin()
{
    playApi->sendMove(slot_bonus::miniSlot, m_machine->roomId(), "{}");
}

void SlotBonusGames::onMiniSpin(const SLOSlotSpin_Response& spin)
{
    playApi->answered();
    m_resends = 0;
    DialogManager::ShowLoading(false);
    // A reply that comes after the game has closed is dropped here, before any reel moves.
    if (m_open != slot_bonus::miniSlotState || !m_machine)
        return;
    PlayerSession::Instance().start(miniSlotRoutine(this, spin, m_round));
}

// Plays one spin from its reply to the next request. It runs on the session with a QPointer, so it
// can go on after this view is gone, and every way out calls credit first: the win belongs to the
// player even if the game was closed midway.
Routine SlotBonusGames::miniSlotRoutine(QPointer<SlotBonusGames> self, SLOSlotSpin_Response spin, int round)
{
    const auto credit = [&spin] {
        if (std::optional<User>& user = clientConfigs().User; user && spin.user) {
            user->setMoney(spin.user->money);
            user->setMoney_k(spin.user->money_k);
        }
    };
    // The round is compared as well as the pointer: the view may still exist but show another game
    // by now.
    if (!self || !self->m_machine || round != self->m_round) {
        credit();
        co_return;
    }
    self->txtMiniSlotFreeCount->setText(QString::number(spin.freeCount));
    self->clearMiniLines();
    const bool isAuto = self->m_machine->isAuto();
    const double spinTime = self->m_machine->pace();
    const double step = isAuto ? miniAutoReelDelay : miniReelDelay;
    double delay = 0;
    for (int reel = 0; reel < self->lstReelMiniGame.size(); ++reel) {
        // Reels start one after another: with three of them the delays are 0, 0.5 and 1 second, or
        // 0, 0.2 and 0.4 in auto play. The loop leaves the last delay behind for the wait below.
        delay = reel * step;
        self->lstReelMiniGame[reel]->Spin(spin.results.value(reel), spinTime, delay, false);
    }
    // Long enough for the last reel: a spin time of 1 and a last delay of 1 make three seconds in
    // all.
    co_await seconds(spinTime + delay + 1);
    if (!self || round != self->m_round) {
        credit();
        co_return;
    }
    co_await showMiniWin(self, spin, round);
    // Only after the lines have been shown, so that the balance does not rise before the win is
    // seen, yet before the check that may end the routine.
    credit();
    if (!self || round != self->m_round) {
        co_return;
    }
    self->m_totalWinMiniSlot += spin.win;
    self->txtTotalMiniSlotWinValue->setText(StringClass::FormatFormMoney(self->m_totalWinMiniSlot));
    // Spins left are sent without a tap. At 0 the chain ends and finish closes the panel.
    if (spin.freeCount != 0)
        self->sendMiniSpin();
    else
        self->finish(false);
}

// Shows the winning lines one by one, each for one pace, then the sum. The caller has to have
// checked self, since it is used before the first wait.
Routine SlotBonusGames::showMiniWin(QPointer<SlotBonusGames> self, SLOSlotSpin_Response spin, int round)
{
    // Once the mini slot spins, its spins follow by themselves and nothing waits on the player any more.
    self->timerMiniGameSlot3.DisableTimer();
    self->timerMiniGameSlot3->setText({});
    const double pace = self->m_machine->pace();
    // A spin without a win skips the lines but still takes the closing hold, which keeps a gap
    // before the next spin.
    if (spin.win != 0) {
        for (const LineResult& line : spin.lineResults) {
            self->drawMiniLine(line);
            co_await seconds(pace);
            // Tested after every line, because the game may close while one is on show.
            if (!self || round != self->m_round) {
                co_return;
            }
            self->clearMiniLines();
        }
        self->m_machine->ShowReceiveMoney("+" + StringClass::FormatFormMoney(spin.win) + " " +
                                          self->m_machine->currencyName());
    }
    co_await seconds(miniEndHold * pace);
}

void SlotBonusGames::drawMiniLine(const LineResult& line)
{
    // When no line could be drawn, its cells are not lit either.
    if (!miniLineRenders.draw(miniLineLayer, lstReelMiniGame.all(), line, lstLineRenderMiniGame[line.lineId]))
        return;
    // Only the first cells of the line won. A count of 2 on three reels lights the cells of reels
    // 0 and 1, and items gives the cell to light on each reel.
    for (int reel = 0; reel < line.count && reel < lstReelMiniGame.size(); ++reel) {
        SymbolView* cell = lstReelMiniGame[reel]->cell(line.items[reel]);
        cell->ShowEffectHighlight();
        cell->ShowEffectTween();
    }
}

void SlotBonusGames::clearMiniLines()
{
    for (ReelView* reel : lstReelMiniGame.all())
        reel->ClearEffect();
    miniLineRenders.hideAll();
}

// The treasure pick.

void SlotBonusGames::SendOpenTreasure(int index)
{
    // One pick at a time: m_isPicking blocks further taps from here until a short while after the
    // reply.
    if (m_open != slot_bonus::treasure || m_isPicking || !m_machine)
        return;
    UIButton* chest = lstTreasure[index];
    if (!chest || chest->property("isOpen").toBool())
        return;
    m_isPicking = true;
    playApi->sendMove(slot_bonus::treasure, m_machine->roomId(), "{\"index\":" + QString::number(index) + "}");
}

void SlotBonusGames::openChest(const SLOOpenTreasure_Response& pick)
{
    // Serves both a fresh pick and the replay of earlier ones. The isOpen property set here is
    // what makes SendOpenTreasure refuse the same chest again.
    UIButton* chest = lstTreasure[pick.index];
    if (!chest)
        return;
    chest->setInteractable(false);
    chest->setProperty("isOpen", true);
    chest->setProperty("result", pick.win > 0 ? "+" + money(pick.win) : LanguageManager::LoadKey("SLOT_EMPTY"));
}

void SlotBonusGames::onTreasure(const SLOOpenTreasure_Response& pick)
{
    playApi->answered();
    m_resends = 0;
    if (m_open != slot_bonus::treasure || !m_machine)
        return;
    openChest(pick);
    m_machine->UpdateCredits(pick.user);
    // Adds to the running total, with a negative win counted as 0: 200 and then 300 make 500.
    showTotal(m_total + std::max<Money>(0, pick.win));
    const int round = m_round;
    if (!pick.finish) {
        // The next pick is held back for a second, so that the player sees what this one gave. If
        // the game has changed by then, the new game's flag is left alone.
        after(nextPickDelay, [this, round] {
            if (round == m_round)
                m_isPicking = false;
        });
        return;
    }
    // The last chest is open, so the countdown must not report a timeout while the end is being
    // shown.
    timerMiniGameTreasure.DisableTimer();
    // Copied, because pick is a reference that is gone when the delay ends.
    const QString next = pick.miniGameId;
    after(treasureEndDelay, [this, round, next] {
        if (round != m_round)
            return;
        if (next.isEmpty()) {
            DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT"),
                                            .content = LanguageManager::LoadKey("MINIGAME_END"),
                                            .okCallback = {this, [this, round] {
                                                               // The round may have ended while the message stood
                                                               // open; OK then does nothing.
                                                               if (round == m_round)
                                                                   finish(false);
                                                           }}});
            return;
        }
        m_machine->ShowReceiveMoney(LanguageManager::LoadKey("SLOT_TRUNGTHUONG_MINIGAME"));
        after(1, [this, round, next] {
            if (round == m_round)
                finish(false, next);
        });
    });
}

// A busy server is asked again with the same request, up to maxResends times, and the early return
// keeps the pick or spin marked as under way. Any other error, or too many tries, gives the
// controls back.
void SlotBonusGames::onMoveFailed(const ErrorMessage& error)
{
    if (error.code == PlayErrors::bonusBusy && m_resends < maxResends) {
        ++m_resends;
        // Stops a resend that is still waiting, so that two never run side by side.
        m_resend.stop();
        m_resend = after(busyResendDelay, [this] {
            DialogManager::ShowLoading(true);
            // The wheel sends through its own request; the other moves that come here went out
            // through playApi.
            if (m_open == slot_bonus::wheel)
                wheelApi.ResendRequest();
            else
                playApi->ResendRequest();
        });
        return;
    }
    m_resends = 0;
    DialogManager::ShowLoading(false);
    m_isPicking = false; // the pick may be tried again
    // The mini slot goes back to its button, and the player starts the rest of the chain with a
    // new tap.
    if (m_isMiniGameSpinning && m_open == slot_bonus::miniSlotState) {
        m_isMiniGameSpinning = false;
        btnMiniSlotSpin->setInteractable(true);
    }
    if (isDouble)
        offerDouble(false);
}

// The wheel.

void SlotBonusGames::setGold(bool isGold)
{
    // The wheel that turns and the wheel that shows have to be the same one, so both are switched
    // here.
    currentTarget = isGold ? vqmmBig.get() : vqmmSmall.get();
    vqmmBig->setVisible(isGold);
    vqmmSmall->setVisible(!isGold);
}

void SlotBonusGames::OnBtnSpinClicked()
{
    if (!m_canSpin || m_open != slot_bonus::wheel || !m_machine)
        return;
    m_canSpin = false;
    btnSpin->setInteractable(false);
    wheelApi.sendRequest(slot_bonus::wheel, m_machine->roomId());
}

void SlotBonusGames::onWheel(const MNI1_Response& reply)
{
    wheelApi.answered();
    DialogManager::ShowLoading(false);
    const std::optional<MNI1_VQMM_Response> result = parseText<MNI1_VQMM_Response>(reply.content);
    // A reply that cannot be read, or that comes after the wheel has closed, turns nothing and
    // frees the button.
    if (!result || m_open != slot_bonus::wheel) {
        m_canSpin = true;
        btnSpin->setInteractable(true);
        return;
    }
    txtFreeSpin->setText(QString::number(result->turn));
    PlayerSession::Instance().start(spinWheel(*result, m_round));
}

// Turns the wheel and only then shows the result and the new balance. It picks up self before the
// first wait and uses it afterwards, as the view may be destroyed while the wheel turns.
Routine SlotBonusGames::spinWheel(MNI1_VQMM_Response result, int round)
{
    QPointer<SlotBonusGames> self(this);
    // A sector that the wheel does not have is passed over, and the result follows without a turn.
    if (currentTarget && currentTarget->has(result.result))
        co_await currentTarget->spinTo(result.result);
    if (!self || round != self->m_round) {
        // Closed during the turn: the result is no longer shown, but the balance still follows the
        // server.
        if (std::optional<User>& user = clientConfigs().User)
            user->setMoney(result.money);
        co_return;
    }
    self->m_canSpin = true;
    self->btnSpin->setInteractable(true);
    // The reply's isGold chooses the wheel for the next spin, so the change waits until this turn
    // has ended.
    self->setGold(result.isGold);
    self->txtResult->setText(result.resultDes);
    co_await seconds(0.1);
    if (std::optional<User>& user = clientConfigs().User)
        user->setMoney(result.money);
    // No turns left, or the server says it is over: the button freed above is locked again and the
    // panel closes after two seconds.
    if (self && (result.turn <= 0 || result.finish)) {
        self->m_canSpin = false;
        self->btnSpin->setInteractable(false);
        self->start(self->closeLater(wheelCloseDelay, false, round));
    }
}

// The lucky card.

void SlotBonusGames::OnBtnBetClicked(int choice)
{
    if (m_isRewarding || m_open != slot_bonus::card || !m_machine)
        return;
    // One choice at a time, until its reply or failure.
    for (UIButton* button : choices.all())
        button->setInteractable(false);
    cardApi.sendRequest(slot_bonus::card, m_machine->roomId(), "{ \"index\": " + QString::number(choice) + "}");
}

void SlotBonusGames::onCard(const MNI1_Response& reply)
{
    cardApi.answered();
    const std::optional<MNI1_LuckyCard_Response> result = parseText<MNI1_LuckyCard_Response>(reply.content);
    // The choices come back for the next card before the reply is even looked at, so an unreadable
    // one does not leave them locked.
    for (UIButton* button : choices.all())
        button->setInteractable(!m_isRewarding);
    if (!result || m_open != slot_bonus::card)
        return;
    showTotal(result->totalWin);
    // A card that cannot be read is shown as a default Card.
    const Card card = Card::fromWire(result->result).value_or(Card{});
    mainCard->SetCardImage(card);
    objBtnReceive->setVisible(result->canReward);
    // The last card appears on the main card alone; the row and its marker stay as they are while
    // the panel waits to close.
    if (result->finish) {
        for (UIButton* button : choices.all())
            button->setInteractable(false);
        start(closeLater(cardCloseDelay, false, m_round));
        return;
    }
    // The card goes to the marked place, then the marker moves on. In a row of five, place 0 is
    // followed by 1, and from place 4 it stays at 4, where later cards replace the one before.
    if (CardView* slot = lstCard[currentSelected])
        slot->SetCardImage(card);
    // The marker stays on the row.
    currentSelected = std::min(currentSelected + 1, lstCard.size() - 1);
    if (CardView* next = lstCard[currentSelected])
        objSelected->setX(next->x());
}

void SlotBonusGames::OnBtnReceiveClicked()
{
    if (m_open != slot_bonus::card || !m_machine || m_isRewarding)
        return;
    // Set before sending, so that neither a second tap nor a late reply to a choice can open the
    // choices again.
    m_isRewarding = true;
    objBtnReceive->setVisible(false);
    for (UIButton* button : choices.all())
        button->setInteractable(false);
    receiveApi.sendRequest(slot_bonus::card, m_machine->roomId());
}

void SlotBonusGames::onCollected(const MNI2_Response& reply)
{
    // The balance is taken from the reply, whereas the notice shows m_total, the last total that
    // was on screen. An unreadable reply leaves the balance alone, but the game still closes.
    if (const auto result = parseText<MNI2_LuckyCard_Response>(reply.content)) {
        if (std::optional<User>& user = clientConfigs().User)
            user->setMoney(result->money);
    }
    if (m_machine)
        m_machine->ShowReceiveMoney("+" + money(m_total));
    start(closeLater(collectCloseDelay, false, m_round));
}

void SlotBonusGames::onCollectFailed(const ErrorMessage& error)
{
    // The button comes back, so that the winnings may still be collected.
    m_isRewarding = false;
    objBtnReceive->setVisible(true);
    for (UIButton* button : choices.all())
        button->setInteractable(true);
    ViewBase::handleErrorMessage(receiveApi.code(), receiveApi.type(), error);
}

void SlotBonusGames::handleErrorMessage(const QString& code, int type, const ErrorMessage& error)
{
    ViewBase::handleErrorMessage(code, type, error);
}

// The end of a game.

void SlotBonusGames::onTimeout(const MiniGameTimeout& push)
{
    // The push has to match this machine's code, whatever its case, and its room, and a game has
    // to be open; otherwise it is meant for something else.
    if (!m_machine || push.gameId.toLower() != m_machine->code().toLower() || push.roomId != m_machine->roomId() ||
        m_open.isEmpty())
        return;
    // The countdown may have asked for a close of the same round as well. The first to arrive ends
    // the round and the other then no longer matches.
    start(closeLater(closeAfterTimeout, true, m_round));
}

// The round is handed in by the caller instead of being read here after the wait, because by then
// m_round may already belong to the next game.
Routine SlotBonusGames::closeLater(double wait, bool timedOut, int round)
{
    co_await seconds(wait);
    if (round == m_round)
        finish(timedOut);
}

// The common way out of every game, whether won, collected or timed out. A call with nothing open
// does nothing, so the round is never handed back twice.
void SlotBonusGames::finish(bool timedOut, const QString& next)
{
    if (m_open.isEmpty())
        return;
    LogManager::LogError("MiniGameTimeOut " + m_open);
    // Cleared before the next game is entered: should that enter fail, onEnterFailed finds nothing
    // open and returns the round to the machine.
    m_open.clear();
    ++m_round;
    m_isPicking = false;
    m_canSpin = false;
    m_isMiniGameSpinning = false;
    m_totalWinMiniSlot = 0;
    // A resend still waiting would otherwise send a move for a game that is closed.
    m_resend.stop();
    DialogManager::ShowLoading(false);
    timerMiniGameTreasure.DisableTimer();
    timerMiniGameVQMM.DisableTimer();
    timerMiniGame.DisableTimer();
    timerMiniGameSlot3.DisableTimer();
    clearMiniLines();
    panelMiniGameTreasure->setVisible(false);
    panelMiniGameVQMM->setVisible(false);
    panelMiniGameLuckyCard->setVisible(false);
    panelMiniGameSlot3->setVisible(false);
    if (!m_machine)
        return;
    if (timedOut)
        m_machine->ShowReceiveMoney(LanguageManager::LoadKey("SLOT_MINIGAME_FULL_TIME"));
    // Either the next game takes over or the machine goes on with its free spins, never both.
    if (!next.isEmpty())
        enter(next);
    else
        m_machine->CheckFreeSpin(0);
}
