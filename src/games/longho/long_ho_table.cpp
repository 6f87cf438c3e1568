/*
 * Draws one room at a time, reading stakes, step and history through a pointer to the state that
 * showRoom is given. Steps start the cards turning, and a payout stops that and reveals the hands
 * one pair after another. The timed work runs in two scopes, m_spins and m_reveal, which are
 * stopped before anything that would compete with them. m_isShowingResult links the two: while it
 * is set, no new spin begins.
 */
#include "games/longho/long_ho_table.h"

#include "config/client_configs.h"
#include "core/broadcast.h"
#include "core/string_class.h"
#include "games/longho/long_ho_rules.h"
#include "ui/language_manager.h"

namespace {

constexpr double handDelay = 0.3;
constexpr double cardDelay = 0.1;
constexpr double cardTime = 1;
constexpr double rankingFade = 0.3;
constexpr double rankingTime = 3;
constexpr double bannerTime = 3;

QString money(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

} // namespace

void LongHoTable::AwakeView()
{
    sides[0] = {LhoSide::Dragon,       longPanel,    userBetLong,   totalBetLong,
                lstLongCardView.all(), LongAnimator, cardLightLong, groupLongResult};
    sides[1] = {LhoSide::Tiger,      hoPanel,    userBetHo,   totalBetHo,
                lstHoCardView.all(), HoAnimator, cardLightHo, groupHoResult};
    // The callbacks made in bindSide keep a reference to the element, so both sides must be filled
    // before this loop and stay where they are.
    for (Side& each : sides)
        bindSide(each);
    btnDragon->onClick.add(this, [this] { showBetPanel(side(LhoSide::Dragon)); });
    btnTiger->onClick.add(this, [this] { showBetPanel(side(LhoSide::Tiger)); });
    Broadcast::RegisterUpdateMoney(this, [this](Money amount, int type) {
        // Until showRoom has run there is no room to compare with, and broadcasts are ignored.
        if (m_state && type == m_state->moneyTypeOf(m_roomId))
            txtBalance->setText(money(amount));
    });
    objGoldEffect->setVisible(false);
    resetTable();
}

void LongHoTable::onDeactivated()
{
    // A reveal cut off here is not resumed; the next showRoom with a settled payout draws the
    // finished result directly.
    m_spins.stopAll();
    m_reveal.stopAll();
    ViewBase::onDeactivated();
}

void LongHoTable::bindSide(Side& each)
{
    each.panel->setVisible(false);
    each.panel->onAmountChanged.add(this, [this, &each](Money amount) {
        // An amount above the balance is corrected, not shown: with a balance of 500, 700 becomes
        // setAmount(500). Capping 500 again changes nothing, so the correction cannot repeat
        // itself.
        const Money capped = long_ho::cappedAmount(amount, balance());
        if (capped != amount)
            return each.panel->setAmount(capped);
        each.userBet->setText(money(amount));
    });
    each.panel->onConfirm.add(this, [this, &each] { OnSubmitBet(each); });
    each.panel->onCancel.add(this, [this, &each] { OnClearWishBet(each); });
}

Money LongHoTable::balance() const
{
    const std::optional<User>& user = loggedInUser();
    // Without a user or a room the balance is 0, which also caps each prepared amount at 0.
    return user && m_state ? user->balance(m_state->moneyTypeOf(m_roomId)) : 0;
}

void LongHoTable::showRoom(TXMEntity& state, int roomId, const std::optional<LHO5_Push>& paid)
{
    m_state = &state;
    // m_roomId is already the new room inside this block, so closing the panels writes that room's
    // stakes into the labels.
    if (std::exchange(m_roomId, roomId) != roomId) {
        // An amount prepared in one currency is not staked in the other, nor does a hand go on turning.
        closeBetPanels();
        m_reveal.stopAll();
    }
    const int moneyType = state.moneyTypeOf(roomId);
    txtBalance->setProperty("moneyType", moneyType);
    txtBalance->setText(money(balance()));
    setRoundId(room().roundId);
    showStakes();
    historyParent->InitHistory(room().History);
    for (Side& each : sides) {
        each.light->setVisible(false);
        each.result->setVisible(false);
    }
    // Both are needed: the payout holds the cards, and the settled state says that they belong to
    // the present round. They are laid out at once, without the card by card reveal.
    if (paid && room().isSettled()) {
        showHands(*paid);
        showResult(*paid);
    } else if (std::exchange(m_isShowingResult, false)) {
        // The table still shows a result that does not apply to this room. The empty name is no
        // card, so each slot turns to its back.
        for (const Side& each : sides) {
            for (LongHoCardSlot* card : each.cards)
                card->SetCardImage({});
        }
        // spinHands refuses to work while m_isShowingResult is set; the exchange above has just
        // cleared it.
        if (room().Step == TXMState::Bet || room().Step == TXMState::Balance)
            spinHands();
    }
}

void LongHoTable::showStakes()
{
    if (!m_state)
        return;
    for (Side& each : sides) {
        const TXMSlot& slot = room().slot(each.slotId);
        each.totalBet->setText(money(slot.TotalBet));
        // While a panel is open this label shows the amount being prepared, which a bet arriving
        // from the server must not replace.
        if (!each.panel->isVisible())
            each.userBet->setText(money(slot.TotalUserBet));
    }
}

void LongHoTable::resetTable()
{
    m_reveal.stopAll();
    // Has to be cleared before the next Bet step, or the new hands would not turn.
    m_isShowingResult = false;
    for (Side& each : sides) {
        each.totalBet->setText("0");
        each.userBet->setText("0");
        for (LongHoCardSlot* card : each.cards)
            card->stopSpin();
        each.light->setVisible(false);
        each.result->setVisible(false);
        each.figure->Play(true, LongHoFigure::Calm);
    }
}

void LongHoTable::applyStep(const TXMStep& step)
{
    if (step.state == TXMState::NewRound) {
        resetTable();
    } else if (step.state == TXMState::Bet) {
        spinHands();
    } else if (step.state == TXMState::Balance) {
        // Repeats the call made for Bet so that a player who joins during balancing sees turning
        // cards too; slots already turning are left alone.
        spinHands();
        showTimer(LanguageManager::LoadKey("LHO_BALANCING"));
    }
    if (step.index != LhoStep::betting)
        closeBetPanels();
}

void LongHoTable::showBetPanel(Side& each)
{
    // Panels open only in the betting step of an accepted, unsettled room.
    if (!m_state || !m_state->accepts(m_roomId) || room().StepIndex != LhoStep::betting || room().isSettled())
        return;
    // One panel is open at a time, and switching sides discards the amount prepared on the other.
    for (Side& other : sides) {
        if (&other != &each && other.panel->isVisible())
            OnClearWishBet(other);
    }
    each.panel->setVisible(true);
    each.userBet->setText(money(each.panel->amount()));
}

void LongHoTable::closeBetPanels()
{
    for (Side& each : sides) {
        if (each.panel->isVisible())
            OnClearWishBet(each);
    }
}

void LongHoTable::OnSubmitBet(Side& each)
{
    const Money amount = each.panel->amount();
    // Confirming without an amount stakes the last preset, or firstChip if there is none. The bet
    // is fired before the panel is cleared, since clearing sets its amount to 0.
    onBetConfirmed.fire(each.slotId, amount != 0 ? amount : each.panel->lastPreset().value_or(firstChip));
    OnClearWishBet(each);
}

void LongHoTable::OnClearWishBet(Side& each)
{
    each.panel->setAmount(0);
    each.panel->setVisible(false);
    // Puts back the confirmed stake in place of the discarded amount.
    each.userBet->setText(m_state ? money(room().slot(each.slotId).TotalUserBet) : "0");
}

void LongHoTable::showMessage(const QString& text)
{
    receiveMoney->ShowReceiveMoney(text, bannerTime);
}

void LongHoTable::reveal(const LHO5_Push& push)
{
    closeBetPanels();
    showStakes();
    // A spin routine still waiting could lift a card whose face is already down, and two reveals
    // at once would both set the same cards.
    m_spins.stopAll();
    m_reveal.stopAll();
    m_reveal.start(revealHands(push));
}

void LongHoTable::spinHands()
{
    if (m_isShowingResult)
        return;
    m_spins.stopAll();
    m_spins.start(spinHand(lstHoCardView.all()));
    m_spins.start(spinHand(lstLongCardView.all()));
}

// Cards start one after another, at 0.3, 0.4, 0.5 seconds and so on; a card already turning keeps
// its place in that timing. The list is a copy because the routine outlives the call.
Routine LongHoTable::spinHand(QList<LongHoCardSlot*> cards)
{
    co_await seconds(handDelay);
    for (LongHoCardSlot* card : cards) {
        if (!card->isSpinning())
            card->Spin();
        co_await seconds(cardDelay);
    }
}

void LongHoTable::showHands(const LHO5_Push& push)
{
    for (int i = 0; i < lstLongCardView.size(); ++i)
        lstLongCardView[i]->SetCardImage(push.longResult.value(i));
    for (int i = 0; i < lstHoCardView.size(); ++i)
        lstHoCardView[i]->SetCardImage(push.hoResult.value(i));
}

Routine LongHoTable::revealHands(LHO5_Push push)
{
    // Set before the first wait, so that a step arriving during the reveal does not start the
    // cards again.
    m_isShowingResult = true;
    co_await seconds(handDelay);
    const int slotCount = std::max(lstLongCardView.size(), lstHoCardView.size());
    // One card of each hand lands per second, the first pair after 0.3 seconds; with five slots
    // the result follows at 5.3 seconds. The loop runs to the longer row, hence the check on each
    // slot.
    for (int i = 0; i < slotCount; ++i) {
        // A hand shorter than its slots shows backs; names past its slots are not shown.
        if (LongHoCardSlot* card = lstLongCardView[i])
            card->SetCardImage(push.longResult.value(i));
        if (LongHoCardSlot* card = lstHoCardView[i])
            card->SetCardImage(push.hoResult.value(i));
        co_await seconds(cardTime);
    }
    showResult(push);
    // Both ranks fade in side by side, as neither routine waits for the other. Being in m_reveal,
    // they end with it on a room change or reset.
    for (Side& each : sides)
        m_reveal.start(
            showRanking(each.result, each.slotId == LhoSide::Dragon ? push.longResultType : push.hoResultType));
}

void LongHoTable::showResult(const LHO5_Push& push)
{
    m_isShowingResult = true;
    // Figures and lights go by the ranks, while the text goes by push.dragon. With equal ranks,
    // say 4 and 4, both figures cheer and neither light is on, yet the text still names one side.
    const long_ho::Winner cheering = long_ho::cheering(push.longResultType, push.hoResultType);
    const bool dragonCheers = cheering != long_ho::Winner::Tiger;
    const bool tigerCheers = cheering != long_ho::Winner::Dragon;
    LongAnimator->Play(dragonCheers, dragonCheers ? LongHoFigure::Winning : LongHoFigure::Crying);
    HoAnimator->Play(tigerCheers, tigerCheers ? LongHoFigure::Winning : LongHoFigure::Crying);
    cardLightLong->setVisible(cheering == long_ho::Winner::Dragon);
    cardLightHo->setVisible(cheering == long_ho::Winner::Tiger);
    showTimer(push.dragon ? "Long" : "Hổ");
}

Routine LongHoTable::showRanking(Label* label, int resultType)
{
    const std::optional<QString> key = long_ho::rankingKey(resultType);
    // A rank outside the table of names leaves the label hidden.
    if (!key)
        co_return;
    co_await seconds(rankingFade);
    label->setText(LanguageManager::LoadKey(*key));
    // Made transparent before it becomes visible, so the text does not flash up ahead of the fade.
    label->setOpacity(0);
    label->setVisible(true);
    co_await tween::fadeTo(label, 1, rankingFade);
    co_await seconds(rankingTime);
    co_await tween::fadeTo(label, 0, rankingFade);
}
