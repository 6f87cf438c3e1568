/*
 * Draws the table from what the controller passes in and sends the buttons and card taps back as
 * events. The own hand is a fixed set of views that are shown and hidden, while the cards that fly
 * or lie on the table come from a pool. A play lands in m_battleField, moves to m_trash when the
 * next play or round begins, and returns to the pool when the board is cleared. The deal and the
 * countdown are routines that run across frames, so whatever ends them early must also tidy what
 * they had put on screen.
 */
#include "games/tienlen/tlmn_main_view.h"

#include "config/client_configs.h"
#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "games/tienlen/c52_chat_pannel.h"
#include "games/tienlen/tlmn_table.h"
#include "ui/language_manager.h"
#include "views/common/chat/chat_text.h"

namespace {

constexpr double playedSpacing = 50;
constexpr double playedScale = 0.6;

// Empty while no user is stored, so that any named player then counts as the opponent.
QString ownUserId()
{
    const std::optional<User>& user = clientConfigs().User;
    return user ? user->userId : QString();
}

int randomWhole(int low, int high)
{
    return Random::Instance().between(low, high);
}

// Moves the item to another parent where it stands.
void reparentInPlace(QQuickItem* item, QQuickItem* parent)
{
    // Measured before the parent changes, because the local coordinates mean another place
    // afterwards.
    const QPointF position = positionIn(item, parent);
    item->setParentItem(parent);
    setLocalPosition(item, position);
}

} // namespace

void TLMNMainView::onCreated()
{
    btnLeave->onClick.add(this, [this] { onLeave.fire(); });
    btnReady->onClick.add(this, [this] { onReady.fire(); });
    btnPlay->onClick.add(this, [this] { onPlay.fire(); });
    btnFold->onClick.add(this, [this] { onFold.fire(); });
    btnUnselect->onClick.add(this, [this] { onUnselect.fire(); });
    tgRegisterLeaveRoom->onClick.add(this, [this] { onRegisterLeave.fire(tgRegisterLeaveRoom->isOn()); });
    // The hand's views are reused for every deal, so they are connected once; each event carries
    // the id the view holds at the time of the tap.
    for (TLCardView* card : Player->handCards()) {
        card->onSelected.add(this, [this](int cardId) { onCardSelected.fire(cardId); });
        card->onUnselected.add(this, [this](int cardId) { onCardUnselected.fire(cardId); });
    }
    btnReady->setVisible(false);
    groupBtnInGame->setVisible(false);
    dealCardHolder->setVisible(false);
    lbCountDown->setVisible(false);
    lbRoomInfo->setText({});
}

void TLMNMainView::JoinRoom(const C521_Response& reply)
{
    lbRoomInfo->setText(formatText(LanguageManager::LoadKey("TLMN_ROOM_INFO", "Room ID: {0}\nBet: {1}"),
                                   QString::number(reply.room_id), StringClass::FormatFormMoney(reply.bet_value)));
    if (const std::optional<User>& user = clientConfigs().User)
        Player->UpdateUser(user->displayName, user->money());
    ChatPanel->SetupData(reply.room_id);
}

void TLMNMainView::StartGame()
{
    btnReady->setVisible(false);
}

void TLMNMainView::CountdownStartGame(int milliseconds)
{
    ClearAllBoard();
    btnReady->setVisible(true);
    // The old countdown is stopped first, or two routines would write to the same label.
    crtCountdownStartGame.stop();
    crtCountdownStartGame = start(IECountdownStartGame(milliseconds));
}

Routine TLMNMainView::IECountdownStartGame(int milliseconds)
{
    const double begun = Clock::Instance().time();
    const double total = milliseconds / 1000.0;
    lbCountDown->setVisible(true);
    for (double remaining = total; remaining > 0;) {
        // The rest is taken from the clock and not summed from the waits, so slow frames do not
        // stretch the countdown. The text drops the fraction: of 5000 ms, 0.2 s later 4.8 s are
        // left and it shows 4. The last pass is held at 0, and a time of zero or less skips the
        // loop.
        remaining = std::max(0.0, total - (Clock::Instance().time() - begun));
        lbCountDown->setText(formatText(LanguageManager::LoadKey("TLMN_NEXT_GAME", "Next game in {0}"),
                                        QString::number(int(remaining))));
        co_await seconds(0.2);
    }
    lbCountDown->setVisible(false);
}

// The label is hidden here because a stopped routine never reaches the line that would hide it.
void TLMNMainView::stopCountdown()
{
    crtCountdownStartGame.stop();
    lbCountDown->setText({});
    lbCountDown->setVisible(false);
}

void TLMNMainView::DealCard(const QList<int>& cards)
{
    stopCountdown();
    m_deal.stop();
    // Kept so that endDealAtOnce can still lay out the hand after the routine has been stopped.
    m_dealt = cards;
    m_deal = start(IEDealCardStartGame(cards));
}

void TLMNMainView::endDealAtOnce()
{
    // Without this check, cards already played, whose views are hidden, would be shown in the hand
    // again.
    if (!m_deal.isRunning())
        return;
    m_deal.stop();
    dealCardHolder->setVisible(false);
    ClearBattleField();
    // The smaller size keeps both indexes in range. Cards that have landed are visible and stay
    // untouched.
    for (int i = 0; i < std::min(Player->handCards().size(), m_dealt.size()); ++i) {
        if (!Player->handCards()[i]->isVisible())
            showOwnCard(i, m_dealt[i]);
    }
}

// The list is taken by value because the routine runs on after the caller's list may be gone. Each
// round sends one card to the own hand and one to the opponent, 0.03 s apart, so flights of 0.2 s
// overlap.
Routine TLMNMainView::IEDealCardStartGame(QList<int> cards)
{
    dealCardHolder->setVisible(true);
    Player->HideHandCard();
    const QList<TLCardView*>& hand = Player->handCards();
    for (int i = 0; i < tienLenHandSize; ++i) {
        for (int k = 0; k < 2; ++k) {
            TLCardView* flying = spawnCard(dealCardHolder, playedScale);
            if (k == 1) {
                m_battleField.append(flying); // cleared with the board when the deal ends
                tween::moveTo(flying, positionIn(Opponent->handHolder(), battleFieldHolder), TIME_DEALCARD_FLY);
            } else {
                // Under the hand's holder, the target from handPosition is in the same coordinates
                // as the hand. On landing, the flying back is replaced by the real card view and
                // returns to the pool.
                reparentInPlace(flying, Player->handHolder());
                tween::scaleTo(flying, 1, TIME_DEALCARD_FLY);
                tween::moveTo(flying, TLMNPlayerView::handPosition(i), TIME_DEALCARD_FLY)
                    .onComplete([this, flying = QPointer(flying), i, cards, hand] {
                        // A short deal leaves the rest of the hand empty.
                        if (i < hand.size() && i < cards.size())
                            showOwnCard(i, cards[i]);
                        if (flying)
                            m_cards.despawn(flying);
                    });
            }
            co_await seconds(TIME_DEALCARD_DELAY);
        }
    }
    co_await seconds(TIME_DEALCARD_FLY); // the last card lands
    dealCardHolder->setVisible(false);
    groupBtnInGame->setVisible(true);
    // Takes away the backs that flew to the opponent, whose hand is shown as a number from here
    // on.
    ClearBattleField();
    Opponent->UpdateCardCounter(tienLenHandSize);
    co_await nextFrame();
    MoveLastTurnCardsToTrash();
}

// Any id but the own one gives the turn to the opponent and locks both buttons. A first_round
// above zero opens a new round, so the plays of the last one are pushed aside.
void TLMNMainView::SwitchPlayerTurn(const TLM22_Push& turn)
{
    btnReady->setVisible(false);
    if (turn.user_id == ownUserId()) {
        Player->StartCountdownTime(turn.duration, turn.duration);
        btnPlay->SetEnableUIButton(true);
        if (turn.first_round == 0)
            btnFold->SetEnableUIButton(true);
        else
            btnFold->SetEnableUIButton(false); // whoever opens a round must play
        Opponent->DisableCountdownTime();
    } else {
        Player->DisableCountdownTime();
        Opponent->StartCountdownTime(turn.duration, turn.duration);
        setPlayable(false, false);
    }
    if (turn.first_round > 0)
        MoveLastTurnCardsToTrash();
}

void TLMNMainView::setPlayable(bool canPlay, bool canFold)
{
    btnPlay->SetEnableUIButton(canPlay);
    btnFold->SetEnableUIButton(canFold);
}

void TLMNMainView::PlayerPlayCard(const TLM10_Push& play)
{
    if (play.user_id == ownUserId()) {
        // With true, an id that is not found in the hand is skipped instead of being drawn from
        // the holder.
        ThrowCardIntoBattleField(Player, play.cards, true);
        Player->UnselectAllCard();
    } else {
        ThrowCardIntoBattleField(Opponent, play.cards, false);
        Opponent->UpdateCardCounter(play.remain);
    }
}

void TLMNMainView::PlayerPassCardPush(const QString& userId)
{
    // Only the clock stops here; the buttons change with the next turn push.
    seatOf(userId)->DisableCountdownTime();
}

void TLMNMainView::PlayerBalanceChangePush(const TLM14_Push& change)
{
    seatOf(change.user_id)->BalanceChange(change.amount, change.last_balance);
}

void TLMNMainView::VictoryPush(const TLM11_Push& result)
{
    endDealAtOnce(); // a hand that wins as it is dealt ends the game before the deal has been shown
    groupBtnInGame->setVisible(false);
    Player->DisableCountdownTime();
    Opponent->DisableCountdownTime();
    if (result.user_id == ownUserId()) {
        Player->ShowWinLose(result);
        return;
    }
    Opponent->UpdateCardCounter(-1);
    Opponent->ShowWinLose(result);
    if (!result.cards.isEmpty())
        Opponent->ShowHandCard(result.cards, true, *atlas);
}

void TLMNMainView::EndGamePush()
{
    // Comes before the buttons are hidden, since a deal left running would show them again at its
    // end.
    endDealAtOnce();
    groupBtnInGame->setVisible(false);
    Player->DisableCountdownTime();
    Opponent->DisableCountdownTime();
}

// Removes cards, counters and in-game buttons but leaves the countdown alone; CountdownStartGame
// calls this before it starts its own.
void TLMNMainView::ClearAllBoard()
{
    m_deal.stop();
    dealCardHolder->setVisible(false);
    groupBtnInGame->setVisible(false);
    ClearBattleField();
    Player->HideHandCard();
    Opponent->HideHandCard();
    Player->UpdateCardCounter(-1);
    Opponent->UpdateCardCounter(-1);
}

// Rebuilds the table from a full state. The order matters: old cards go first, then the hands are
// laid out, then the turn is set, and the last play is thrown at the end, because an earlier throw
// would be pushed aside by a turn that opens a round.
void TLMNMainView::GameChangePush(const TLM18_Push& state)
{
    const TLMNInfo& info = state.info;
    btnReady->setVisible(false);
    stopCountdown();
    // The state replaces whatever was being dealt or lay on the table.
    m_deal.stop();
    dealCardHolder->setVisible(false);
    ClearBattleField();
    for (const TLMNUser& player : info.listPlayer) {
        if (player.userId == ownUserId())
            showOwnHand(player.cards);
        else
            Opponent->UpdateCardCounter(int(player.cards.size()));
    }
    SwitchPlayerTurn({.user_id = info.currentUserId, .first_round = info.first_round, .duration = info.duration});
    groupBtnInGame->setVisible(true);
    // With two seats, the last play belongs to whoever is not on turn.
    if (info.currentUserId == ownUserId()) {
        ThrowCardIntoBattleField(Opponent, info.previousPlayCard, false);
        setPlayable(true, state.first_round == 0);
    } else {
        // The own last play has left the hand already; it is drawn from where the hand lies.
        ThrowCardIntoBattleField(Player, info.previousPlayCard, false);
        setPlayable(false, false);
    }
}

void TLMNMainView::showOwnHand(const QList<int>& cards)
{
    // Hiding everything first leaves the surplus views hidden when the list is shorter than the
    // hand; a longer list is cut.
    Player->HideHandCard();
    for (int i = 0; i < std::min(Player->handCards().size(), cards.size()); ++i)
        showOwnCard(i, cards[i]);
}

// The index must lie within the hand; the callers check it. Placing comes before showing so that
// the lowered height is recorded from the right spot, and selecting is allowed anew because a card
// view drops that when it is deactivated.
void TLMNMainView::showOwnCard(int index, int cardId)
{
    TLCardView* card = Player->handCards()[index];
    card->setObjectName("card" + QString::number(cardId));
    card->SetData(cardId, *atlas);
    card->placeAt(TLMNPlayerView::handPosition(index));
    card->setVisible(true);
    card->SetCanSelect(true);
}

void TLMNMainView::OpponentJoinRoom(const UserResult& user)
{
    Opponent->UpdateUser(user.displayName, user.money);
}

// Without an opponent no next game is due, so the ready button and the countdown go too.
void TLMNMainView::OpponentLeaveRoom()
{
    Opponent->ClearUser();
    btnReady->setVisible(false);
    Opponent->HideHandCard();
    stopCountdown();
}

void TLMNMainView::PlayerChatPush(const QString& userId, const QString& text)
{
    seatOf(userId)->ShowChatText(text, ChatText::emoticonPictures());
}

// Every id that is not the own one, even an unknown one, leads to the opponent's seat.
TLMNPlayerView* TLMNMainView::seatOf(const QString& userId) const
{
    return userId == ownUserId() ? Player.get() : Opponent.get();
}

// A pooled card may come back turned, greyed, scaled or with an old face, so each of these is set
// again. Table cards take no taps; only the hand's views do.
TLCardView* TLMNMainView::spawnCard(QQuickItem* from, double scale)
{
    TLCardView* card = m_cards.spawn(battleFieldHolder);
    card->setObjectName("tableCard");
    card->SetData(TLCardAtlas::back, *atlas); // a new card has no face of its own
    card->setInteractable(false);
    card->SetCanSelect(false);
    card->setGrey(false);
    setAngle(card, 0);
    card->setScale(scale);
    setLocalPosition(card, positionIn(from, battleFieldHolder));
    return card;
}

// Lays a play on the table, each card starting from where it was seen: its place in the own hand,
// the hand's holder if it is no longer there, or the opponent's deal spot.
void TLMNMainView::ThrowCardIntoBattleField(TLMNPlayerView* seat, const QList<int>& cards, bool fromHandOnly)
{
    // Must run before the new cards are added, or they would be pushed aside with the old ones.
    MoveLastTurnCardsToTrash();
    const qsizetype count = std::min<qsizetype>(cards.size(), tienLenHandSize); // no play is larger than a hand
    for (qsizetype i = 0; i < count; ++i) {
        TLCardView* inHand = seat->isOwn() ? seat->cardWithId(cards[i]) : nullptr;
        if (seat->isOwn() && !inHand && fromHandOnly)
            continue;
        QQuickItem* from = inHand ? inHand : seat->isOwn() ? seat->handHolder() : seat->dealSpot();
        TLCardView* card = spawnCard(from, inHand ? 1 : playedScale);
        card->SetData(cards[i], *atlas);
        m_battleField.append(card);
        // Cards are 50 apart around the middle, with whole-number halving: three cards land at
        // -50, 0 and 50, four at -100, -50, 0 and 50.
        tween::moveTo(card, {-double(count / 2) * playedSpacing + playedSpacing * double(i), 0}, 0.1);
        setAngle(card, randomWhole(-20, 19));
        tween::scaleTo(card, playedScale, 0.1);
        if (inHand) {
            // Lowered before it is hidden, so the view does not stay marked as selected.
            inHand->UnselectCard();
            inHand->setVisible(false);
        }
    }
    // Runs after the loop, when all the played cards are out of the hand.
    if (seat->isOwn())
        seat->closeUp();
}

void TLMNMainView::MoveLastTurnCardsToTrash()
{
    // The pile starts right of the middle: three cards aim at 50, 100 and 150, each shifted at
    // random by up to 30.
    double x = double(m_battleField.size() / 2) * playedSpacing;
    // The list is emptied as it is taken, so a second call in a row finds nothing to move.
    for (const QPointer<TLCardView>& card : std::exchange(m_battleField, {})) {
        if (!card)
            continue;
        // Otherwise the old movement would go on under the new parent and pull the card to a place
        // meant for the battlefield.
        tween::completeAll(card); // a play still in flight lands first
        reparentInPlace(card, trashCardHolder);
        tween::moveTo(card, {x + randomWhole(-30, 29), double(randomWhole(-20, 19))}, 0.3);
        tween::rotateTo(card, randomWhole(-20, 19), 0.3);
        card->setGrey(true);
        m_trash.append(card);
        x += playedSpacing;
    }
}

// Returns the last play and the pile to the pool. Own cards still flying in a deal are in neither
// list; they go back when their flight completes.
void TLMNMainView::ClearBattleField()
{
    for (QList<QPointer<TLCardView>>* cards : {&m_battleField, &m_trash}) {
        for (const QPointer<TLCardView>& card : std::exchange(*cards, {})) {
            if (!card)
                continue;
            // The old id is overwritten so that a card waiting in the pool does not keep a played
            // face.
            card->SetData(TLCardAtlas::back, *atlas);
            m_cards.despawn(card);
        }
    }
}
