/*
 * Takes a hand of super poker through its states: DEAL, HOLD, then PAY directly or by way of
 * DOUBLE and BIG_OR_SMALL, until ShowResult returns to DEAL. Clicks send requests, and the replies
 * update the balances, choose the next state and start routines that move the cards. SetState
 * turns the state into usable buttons, and isWaitingTime briefly blocks further clicks after one
 * has been accepted. Play requests need currentRoomId, which the enter reply sets and leaving the
 * room clears.
 */
#include "games/minigames/superpoker/super_poker_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/log_manager.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "engine/geometry.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

constexpr double cardInterval = 0.1;
constexpr double fadeTime = 0.3;
constexpr double resultHold = 2;
constexpr double goldEffectTime = 3;
constexpr int goldEffectFrom = 6; // the result type from which a main-currency win sparkles

// Seconds for which a click blocks the play buttons. One flag serves all four, so a deal also
// blocks collecting for 3 s. The block ends by time, not by the reply.
constexpr double dealGuard = 3;
constexpr double doubleGuard = 1;
constexpr double guessGuard = 0.5;
constexpr double collectGuard = 1;

Card cardOf(const QString& text)
{
    return Card::fromWire(text).value_or(Card());
}

// An empty text, blanks and "null" in any letter case, such as " NULL ", mean a card that stays
// face down.
bool isHidden(const QString& card)
{
    const QString text = card.trimmed().toLower();
    return text.isEmpty() || text == u"null";
}

} // namespace

void SuperPokerMainView::AwakeView()
{
    tgMain->setText(serverConfigs().Gold);
    tgSecond->setText(serverConfigs().Silver);
    tgMain->onClick.add(this, [this] { OnBtnRoomSelect(MoneyType::Main); });
    tgSecond->onClick.add(this, [this] { OnBtnRoomSelect(MoneyType::Second); });
    btnEnter->onClick.add(this, &SuperPokerMainView::OnBtnAcceptRoomSelect);
    btnDeal->onClick.add(this, &SuperPokerMainView::OnBtnDealClicked);
    btnDouble->onClick.add(this, &SuperPokerMainView::OnBtnDoubleClicked);
    btnBig->onClick.add(this, &SuperPokerMainView::OnBtnBigClicked);
    btnSmall->onClick.add(this, &SuperPokerMainView::OnBtnSmallClicked);
    btnCollect->onClick.add(this, &SuperPokerMainView::OnBtnCollectClicked);
    btnMin->onClick.add(this, &SuperPokerMainView::OnBtnMinClicked);
    btnMax->onClick.add(this, &SuperPokerMainView::OnBtnMaxClicked);
    btnSub->onClick.add(this, &SuperPokerMainView::OnBtnSubClicked);
    btnPlus->onClick.add(this, &SuperPokerMainView::OnBtnPlusClicked);
    for (int i = 0; i < lstCards.size(); ++i)
        lstCards[i]->onClick.add(this, [this, i] { CardHoldCallback(i); });
    for (CardView* face : lstFaces.all())
        face->showBack();
    showMarks(lstHeld, {});
    showMarks(lstWon, {});
    // Type 0 is below the lowest type given, 1, so this call only puts the lights out.
    lightResult(0, 1);
    groupResult->setOpacity(0);
    objGoldEffect->setVisible(false);
    txtBetMoney->setText({}); // blank until a room's levels come
    txtWinMoney->setText("0");
    SetState(PKJGameState::DEAL);
}

void SuperPokerMainView::onActivated()
{
    TrackingEvents::Instance().Track("SuperPoker", true);
    MiniGameSelect::onActivated();
    // Each opening starts at the room choice, with the last chosen currency selected.
    showRoomChoice(moneyType);
}

void SuperPokerMainView::showRoomChoice(int type)
{
    panelSelectRoom->setVisible(true);
    OnBtnRoomSelect(type);
}

void SuperPokerMainView::OnBtnRoomSelect(int type)
{
    // Any value other than Main counts as Second, so moneyType holds one of the two.
    moneyType = type == MoneyType::Main ? MoneyType::Main : MoneyType::Second;
    tgMain->setOn(moneyType == MoneyType::Main);
    tgSecond->setOn(moneyType != MoneyType::Main);
    UpdateCredit();
}

void SuperPokerMainView::OnBtnAcceptRoomSelect()
{
    pkjEnterApi.sendRequest(moneyType);
}

void SuperPokerMainView::OnBtnCloseClick()
{
    // Leaving a room tells the server; the window closes on its answer. A failure keeps it open.
    if (currentRoomId && !panelSelectRoom->isVisible())
        roomMiniGameOutApi.sendRequest(*currentRoomId);
    else
        HideDialog();
}

void SuperPokerMainView::RoomMiniGameOutResponse(const User& user)
{
    // The room counts as left even if the reply has no valid user; then only the player's record
    // stays as it was.
    if (std::optional<User>& player = clientConfigs().User; player && user.valid())
        player->UpdateUser(user);
    currentRoomId.reset();
    HideDialog();
}

void SuperPokerMainView::CallReconnect()
{
    if (currentRoomId)
        pkjReconnectApi.sendRequest(*currentRoomId);
}

void SuperPokerMainView::PKJEnterResponse(const PKJ0_Response& reply)
{
    currentRoomId = reply.roomId;
    lstBet = reply.betValues;
    // Stakes of zero or less are dropped, so {0, 100, 500} leaves two levels, 100 and 500.
    lstBet.removeIf([](Money bet) { return bet <= 0; });
    lstWinRates = reply.winRates;
    panelSelectRoom->setVisible(false);
    huApi.sendRequest(moneyType, QString("pkj"));
    // Needs the new stakes and win rates to be stored already. The level of the previous room is
    // kept where it fits: index 4 becomes 2 in a room with three stakes.
    setLevel(currentBetIndex);
    SetState(PKJGameState::DEAL);
}

void SuperPokerMainView::setLevel(int level)
{
    // Without stakes the upper bound of the clamp would be -1, below its lower bound, which
    // std::clamp does not allow. The labels are blanked instead.
    if (lstBet.isEmpty()) {
        txtBetMoney->setText({});
        UpdateBetRewards(0);
        return;
    }
    currentBetIndex = std::clamp(level, 0, int(lstBet.size()) - 1);
    txtBetMoney->setText(StringClass::FormatFormMoney(lstBet[currentBetIndex]));
    UpdateBetRewards(lstBet[currentBetIndex]);
}

void SuperPokerMainView::OnBtnSubClicked()
{
    // The stake can be stepped only between rounds; once cards are dealt it stays.
    if (State == PKJGameState::DEAL)
        setLevel(stepLevel(currentBetIndex, int(lstBet.size()), -1));
}

void SuperPokerMainView::OnBtnPlusClicked()
{
    if (State == PKJGameState::DEAL)
        setLevel(stepLevel(currentBetIndex, int(lstBet.size()), 1));
}

void SuperPokerMainView::UpdateBetRewards(Money bet)
{
    for (int row = 0; row < lstBetResult.size(); ++row) {
        // A row with no win rate, or with one that payOf cannot turn into an amount, shows "-".
        const std::optional<Money> pay = row < lstWinRates.size() ? payOf(bet, lstWinRates[row]) : std::nullopt;
        lstBetResult[row]->setText(pay ? StringClass::FormatFormMoney(*pay) : QString("-"));
    }
}

void SuperPokerMainView::UpdateCredit()
{
    if (const std::optional<User>& user = clientConfigs().User)
        txtAllMoney->setText(StringClass::FormatFormMoney(user->balance(moneyType)));
}

void SuperPokerMainView::UpdateBalances(const std::optional<Money>& money, const std::optional<Money>& moneyK)
{
    if (std::optional<User>& user = clientConfigs().User) {
        // Either amount may be missing from a reply, and the record then keeps its old value for
        // that currency.
        if (money)
            user->setMoney(*money);
        if (moneyK)
            user->setMoney_k(*moneyK);
    }
    UpdateCredit();
}

void SuperPokerMainView::SetState(PKJGameState state)
{
    State = state;
    // The button group shown so far goes in and the chosen one is stored for the next call, so the
    // outcome can depend on the state before. Assigning State alone would leave the buttons as
    // they were.
    const SuperPokerControls controls = controlsOf(state, m_showsDeal);
    m_showsDeal = controls.showsDeal;
    dealButtons->setVisible(controls.showsDeal);
    doubleButtons->setVisible(!controls.showsDeal);
    btnDeal->setInteractable(controls.deal);
    btnMin->setInteractable(controls.min);
    btnMax->setInteractable(controls.max);
    btnSub->setInteractable(controls.min);
    btnPlus->setInteractable(controls.max);
    btnCollect->setInteractable(controls.collect);
    btnDouble->setInteractable(controls.doubleUp);
    btnBig->setInteractable(controls.big);
    btnSmall->setInteractable(controls.small);
}

// Returns whether the click may go on. A click during a running guard is refused and does not
// lengthen it.
bool SuperPokerMainView::startGuard(double seconds)
{
    if (isWaitingTime)
        return false;
    isWaitingTime = true;
    PlayerSession::Instance().start(CheckWaitingTime(this, seconds));
    return true;
}

Routine SuperPokerMainView::CheckWaitingTime(QPointer<SuperPokerMainView> view, double seconds)
{
    // The parameter hides the function of the same name, hence the leading "::".
    co_await ::seconds(seconds);
    if (view)
        view->isWaitingTime = false;
}

void SuperPokerMainView::OnBtnDealClicked()
{
    // The flag is tested directly here, because the length of the guard depends on the state and
    // is only known inside the switch.
    if (isWaitingTime || !currentRoomId)
        return;
    // One button serves three steps: it deals, sends the held cards, or doubles.
    switch (State) {
    case PKJGameState::DEAL:
        if (lstBet.isEmpty())
            return;
        startGuard(dealGuard);
        pkjDealApi.sendRequest(*currentRoomId, lstBet[currentBetIndex]);
        break;
    case PKJGameState::HOLD:
        startGuard(dealGuard);
        // The list is stored as it is sent, because ShowHoldCards reads it when the reply comes to
        // know which cards stay.
        lstCardHold = heldPositions(lstCardHold, int(lstCards.size()));
        pkjHoldApi.sendRequest(*currentRoomId, lstCardHold);
        break;
    case PKJGameState::DOUBLE:
        startGuard(doubleGuard);
        pkjDoubleApi.sendRequest(*currentRoomId);
        break;
    // PAY and BIG_OR_SMALL end up here: nothing is sent and no guard starts.
    default:
        break;
    }
}

void SuperPokerMainView::OnBtnDoubleClicked()
{
    if (!startGuard(doubleGuard))
        return;
    if (State == PKJGameState::DOUBLE && currentRoomId)
        pkjDoubleApi.sendRequest(*currentRoomId);
}

void SuperPokerMainView::guess(bool big)
{
    if (!startGuard(guessGuard))
        return;
    if (State == PKJGameState::BIG_OR_SMALL && currentRoomId)
        pkjBigOrSmallApi.sendRequest(*currentRoomId, big);
}

void SuperPokerMainView::OnBtnCollectClicked()
{
    if (!startGuard(collectGuard) || !currentRoomId)
        return;
    pkjCollectApi.sendRequest(*currentRoomId);
}

void SuperPokerMainView::CardHoldCallback(int position)
{
    if (State != PKJGameState::HOLD || position < 0 || position >= lstHeld.size())
        return;
    // A click switches the hold: with 0 and 2 held, clicking 2 leaves 0 and hides the mark, and
    // clicking it again brings both back. List and mark must change together.
    const bool isHeld = lstCardHold.contains(position);
    if (isHeld)
        lstCardHold.removeAll(position);
    else
        lstCardHold.append(position);
    lstHeld[position]->setVisible(!isHeld);
}

void SuperPokerMainView::SetHoldCard(const QList<int>& positions)
{
    // The server's positions pass through heldPositions first, and the marks are drawn from its
    // result, so they show what will be sent.
    lstCardHold = heldPositions(positions, int(lstCards.size()));
    showMarks(lstHeld, lstCardHold);
}

void SuperPokerMainView::showMarks(const Refs<>& marks, const QList<int>& positions)
{
    for (int i = 0; i < marks.size(); ++i)
        marks[i]->setVisible(positions.contains(i));
}

// fromType is the lowest type that gets a light. The deal passes 2, so type 1 stays dark there,
// while the hold passes 1 and lights it.
void SuperPokerMainView::lightResult(int resultType, int fromType)
{
    for (QQuickItem* light : lstLight.all())
        light->setVisible(false);
    if (resultType >= fromType && resultType < lstLight.size())
        lstLight[resultType - 1]->setVisible(true);
}

void SuperPokerMainView::PKJDealResponse(const PKJ1_Response& reply)
{
    UpdateBalances(reply.money, reply.moneyK);
    // Holds of the last round must go before SetHoldCard, which is skipped when the deal has no
    // result type; the old positions would otherwise be sent again.
    lstCardHold.clear();
    showMarks(lstHeld, {});
    showMarks(lstWon, {});
    if (reply.resultType >= 1)
        SetHoldCard(reply.cardsWin);
    lightResult(reply.resultType, 2);
    LogManager::LogError("Set State Hold");
    // The state changes before the cards have turned, so the player can choose holds while they
    // are still flipping.
    SetState(PKJGameState::HOLD);
    start(ShowDealCards(reply.cards, reply.totalUserWin));
}

// The cards are copied, since the routine goes on after the handler has returned and its reply may
// be gone.
Routine SuperPokerMainView::ShowDealCards(QStringList cards, Money win)
{
    for (int i = 0; i < lstFaces.size() && i < cards.size(); ++i) {
        lstFaces[i]->start(lstFaces[i]->flipTo(cardOf(cards[i])));
        co_await seconds(cardInterval);
    }
    txtWinMoney->setText(StringClass::FormatFormMoney(win));
}

void SuperPokerMainView::PKJHoldResponse(const PKJ8_Response& reply)
{
    UpdateBalances(reply.money, reply.moneyK);
    showMarks(lstWon, reply.resultType >= 1 ? reply.cardsWin : QList<int>{});
    // Only a win in the main currency, of type 6 or higher, gets the coins.
    if (moneyType == MoneyType::Main && reply.resultType >= goldEffectFrom)
        start(ShowGoldEffect());
    lightResult(reply.resultType, 1);
    start(ShowHoldCards(reply.cards, reply.totalUserWin));
    // If doubling is offered, the round stays open until the player doubles or collects. Otherwise
    // it is paid at once, and ShowResult leads back to DEAL.
    if (reply.canDouble) {
        // Types count from 1 and pictures from 0, so type 3 shows picture 2.
        ShowResultImage(reply.resultType - 1);
        SetState(PKJGameState::DOUBLE);
    } else {
        SetState(PKJGameState::PAY);
        start(ShowResult(reply.totalUserWin));
    }
}

Routine SuperPokerMainView::ShowHoldCards(QStringList cards, Money win)
{
    // Copied because lstCardHold can change during the waits below. With 0 and 3 held out of five
    // cards, only 1, 2 and 4 are turned.
    const QList<int> held = lstCardHold;
    for (int i = 0; i < lstFaces.size(); ++i) {
        if (i < lstHeld.size())
            lstHeld[i]->setVisible(false);
        if (held.contains(i) || i >= cards.size())
            continue;
        lstFaces[i]->start(lstFaces[i]->flipTo(cardOf(cards[i])));
        co_await seconds(cardInterval);
    }
    txtWinMoney->setText(StringClass::FormatFormMoney(win));
}

Routine SuperPokerMainView::ShowGoldEffect()
{
    // Two bursts of coins from behind the cup, over turning rays.
    constexpr int sparkCount = 14;
    constexpr double burstTime = 1.2;
    // Sparks left from an earlier run are taken back before new ones are spawned.
    m_sparks.despawnAll();
    objGoldEffect->setVisible(true);
    tween::killAll(goldRays);
    goldRays->setRotation(0);
    tween::rotateTo(goldRays, 90, goldEffectTime).ease(Ease::Linear);
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < sparkCount; ++i) {
            QQuickItem* spark = m_sparks.spawn(sparkLayer);
            // Place and opacity are reset for each spark, since the tweens below leave it at the
            // rim and fully faded.
            setOffset(spark, {});
            spark->setOpacity(1);
            // Fourteen sparks stand about 25.7 degrees apart. The second burst is turned by half a
            // step, so its sparks fly between those of the first, and reaches 240 instead of 190.
            const double angle = (i + burst * 0.5) * 2 * M_PI / sparkCount;
            const double reach = 190 + 50 * burst;
            tween::offsetTo(spark, {reach * std::cos(angle), reach * std::sin(angle)}, burstTime);
            tween::fadeTo(spark, 0, burstTime).ease(Ease::InQuad);
        }
        // The wait of 1.5 s is longer than a burst's 1.2 s, so one burst has faded before the
        // next. Two waits add up to the 3 s turn of the rays.
        co_await seconds(goldEffectTime / 2);
    }
    m_sparks.despawnAll();
    objGoldEffect->setVisible(false);
}

void SuperPokerMainView::ShowResultImage(int index)
{
    for (int i = 0; i < lstResultImage.size(); ++i)
        lstResultImage[i]->setVisible(i == index);
    // A fade-out still pending from the last picture would otherwise hide the new one too early.
    tween::killAll(groupResult);
    tween::fadeTo(groupResult, 1, fadeTime).onComplete([this] {
        tween::fadeTo(groupResult, 0, fadeTime).delay(resultHold);
    });
}

void SuperPokerMainView::PKJDoubleResponse(const PKJ6_Response& reply)
{
    UpdateBalances(reply.money, reply.moneyK);
    // Marks and lights belong to the hand just played, and the doubling cards take over the same
    // places.
    showMarks(lstWon, {});
    showMarks(lstHeld, {});
    lightResult(0, 1);
    LogManager::LogError("Double response");
    SetState(PKJGameState::BIG_OR_SMALL);
    start(ShowDoubleCards(reply.cards, reply.totalUserWin));
}

void SuperPokerMainView::PKJBigOrSmallResponse(const PKJ7_Response& reply)
{
    UpdateBalances(reply.money, reply.moneyK);
    LogManager::LogError("Double select response");
    start(ShowDoubleCards(reply.cards, reply.totalUserWin));
    // While the server allows another guess, the round goes back to BIG_OR_SMALL; otherwise it
    // ends like any other, through PAY and ShowResult.
    if (reply.canSelect) {
        SetState(PKJGameState::BIG_OR_SMALL);
    } else {
        SetState(PKJGameState::PAY);
        start(ShowResult(reply.totalUserWin));
    }
}

Routine SuperPokerMainView::ShowDoubleCards(QStringList cards, Money win)
{
    for (int i = 0; i < lstFaces.size(); ++i) {
        // A position the reply does not cover counts as face down: one readable card followed by
        // "null" shows the first and turns all others to their backs.
        const bool isBack = i >= cards.size() || isHidden(cards[i]);
        LogManager::LogError(isBack ? "Set card back" : "Set card");
        lstFaces[i]->start(isBack ? lstFaces[i]->flipToBack() : lstFaces[i]->flipTo(cardOf(cards[i])));
        co_await seconds(cardInterval);
    }
    txtWinMoney->setText(StringClass::FormatFormMoney(win));
}

void SuperPokerMainView::PKJCollectResponse(const PKJ9_Response& reply)
{
    UpdateBalances(reply.money, reply.moneyK);
    SetState(PKJGameState::PAY);
    start(ShowResult(reply.winMoney));
}

// The shared end of a round, reached from the hold, the guess and the collect replies, which have
// set PAY before starting it.
Routine SuperPokerMainView::ShowResult(Money win)
{
    co_await seconds(cardInterval);
    // A win of zero is announced as a loss, without an amount.
    DialogManager::ShowReceiveMoney(win != 0 ? "Thắng " + StringClass::FormatFormMoney(win) : QString("Thua cuộc"));
    showMarks(lstHeld, {});
    showMarks(lstWon, {});
    lightResult(0, 1);
    txtWinMoney->setText("0");
    co_await seconds(resultHold);
    for (CardView* face : lstFaces.all()) {
        face->start(face->flipToBack());
        co_await seconds(cardInterval);
    }
    // DEAL returns only after the last card has begun to turn back, about 2.6 s in with five
    // cards, so a new deal cannot start before that.
    SetState(PKJGameState::DEAL);
}

void SuperPokerMainView::OnHuUpdate(const HuInfo& pot)
{
    // Only updates for the game "pkj", in any letter case, change the label; an update without a
    // game id is ignored.
    if (!pot.gameId.isEmpty() && pot.gameId.toLower() == u"pkj")
        txtPot->setText(StringClass::FormatFormMoney(pot.money.value(0)));
}

void SuperPokerMainView::PKJStepPush(const PKJ2_Push& push)
{
    txtWinUserMoney->setText(QString::number(push.winUserMoney));
}
