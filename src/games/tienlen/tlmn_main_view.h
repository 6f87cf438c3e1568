// The Tien Len table: the room label, the two seats, the buttons, the deal, the last play and the plays pushed aside,
// the countdown to the next game and the chat bubbles. It shows what the controller hands it and reports taps.
#pragma once

#include "engine/pool.h"
#include "engine/widgets/toggle.h"
#include "games/tienlen/c52_chat_pannel.h"
#include "games/tienlen/tlmn_player_view.h"
#include "network/c52.h"
#include "ui/widgets/ui_button.h"

class TLMNMainView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double TIME_DEALCARD_FLY = 0.2;
    static constexpr double TIME_DEALCARD_DELAY = 0.03;

    void JoinRoom(const C521_Response& reply);
    void StartGame();
    void CountdownStartGame(int milliseconds);
    void DealCard(const QList<int>& cards);
    void SwitchPlayerTurn(const TLM22_Push& turn);
    void PlayerPlayCard(const TLM10_Push& play);
    void PlayerPassCardPush(const QString& userId);
    void PlayerBalanceChangePush(const TLM14_Push& change);
    void VictoryPush(const TLM11_Push& result);
    void EndGamePush();
    void ClearAllBoard();
    void GameChangePush(const TLM18_Push& state);
    void OpponentJoinRoom(const UserResult& user);
    void OpponentLeaveRoom();
    void PlayerChatPush(const QString& userId, const QString& text);
    void SetBtnRegisterLeaveState(bool on) { tgRegisterLeaveRoom->setOn(on); }
    void UnselectOwnCards() { Player->UnselectAllCard(); }

    // The buttons, and the own cards as they are chosen or put back.
    Event<> onLeave;
    Event<> onReady;
    Event<> onPlay;
    Event<> onFold;
    Event<> onUnselect;
    Event<bool> onRegisterLeave;
    Event<int> onCardSelected;
    Event<int> onCardUnselected;

protected:
    void onCreated() override;

private:
    TLMNPlayerView* seatOf(const QString& userId) const;
    void stopCountdown();
    void showOwnHand(const QList<int>& cards);
    void showOwnCard(int index, int cardId);
    // Lays out at once what a deal that is still running would have shown.
    void endDealAtOnce();
    void setPlayable(bool canPlay, bool canFold);

    Routine IECountdownStartGame(int milliseconds);
    Routine IEDealCardStartGame(QList<int> cards);
    void ThrowCardIntoBattleField(TLMNPlayerView* seat, const QList<int>& cards, bool fromHandOnly);
    void MoveLastTurnCardsToTrash();
    void ClearBattleField();
    TLCardView* spawnCard(QQuickItem* from, double scale);

    Ref<TLCardAtlas> atlas{this, "cardAtlas"};
    Ref<Label> lbRoomInfo{this, "roomInfo"};
    Ref<Label> lbCountDown{this, "nextGameCountdown"};
    Ref<TLMNPlayerView> Player{this, "ownSeat"};
    Ref<TLMNPlayerView> Opponent{this, "opponentSeat"};
    Ref<C52ChatPannel> ChatPanel{this, "chatPanel"};
    Ref<Toggle> tgRegisterLeaveRoom{this, "registerLeave"};
    Ref<UIButton> btnReady{this, "ready"};
    Ref<> groupBtnInGame{this, "inGameButtons"};
    Ref<UIButton> btnPlay{this, "playCards"};
    Ref<UIButton> btnFold{this, "pass"};
    Ref<UIButton> btnUnselect{this, "unselectCards"};
    Ref<UIButton> btnLeave{this, "leaveTable"};
    Ref<> dealCardHolder{this, "deck"};
    Ref<> battleFieldHolder{this, "battleField"};
    Ref<> trashCardHolder{this, "trash"};

    Pool<TLCardView> m_cards;
    QList<QPointer<TLCardView>> m_battleField; // the last play
    QList<QPointer<TLCardView>> m_trash;       // the plays before it
    RoutineHandle crtCountdownStartGame;
    RoutineHandle m_deal;
    QList<int> m_dealt;
};
