// The Tien Len scene: it seats the player at a card table of the chosen stake, sends what the player does, and turns
// every push of the table into one change of the view. The server holds the rules; a play it refuses changes nothing.
#pragma once

#include "controllers/api/c52.h"
#include "controllers/api/tlm.h"
#include "games/tienlen/tlmn_main_view.h"
#include "games/tienlen/tlmn_table.h"
#include "session/scene_base.h"

// Binds one table scene to its server messages: each API member pairs a request or push with the
// method or lambda that handles it. Pushes that need no state of the controller go straight to the
// view, while the others first update the selection, the stored balance or the inGame flag. The
// room id comes from the join reply and goes out with the table requests. The selection mirrors
// the raised own cards, which the view reports one tap at a time.
class TLMNController : public SceneBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto sceneName = "TLMN";

    void RequestJoinRoom();
    // A reconnect joins anew instead of trusting the old room id; a successful reply replaces it.
    void OnReconnect() override { RequestJoinRoom(); }
    void RequestReady();
    void RequestPlaySelectedCard();
    void RequestFoldCard();
    void RequestLeaveRoom();
    void SendRequestLeaveRoom(bool leave);
    // Fed by the view's card events, so it holds ids and not card views.
    void SelectCard(int cardId) { SelectingCards.select(cardId); }
    void UnselectCard(int cardId) { SelectingCards.unselect(cardId); }
    void UnselectAllCard();

    bool isInGame() const { return inGame; }
    const QList<int>& selectedCards() const { return SelectingCards.ids(); }

protected:
    void AwakeView() override;

private:
    void JoinRoomResponse(const C521_Response& reply);
    void JoinRoomError(const ErrorMessage& error);
    // Shared by a refused join, a failed one and a forced exit.
    void backToLobbyAfter(const QString& message);
    void leaveNow();
    bool isOwn(const QString& userId) const;

    void ReadyResponse(const TLM23_Response& reply);
    void PlayResponse(const TLM1_Response& reply);
    void PassResponse(const TLM2_Response& reply);
    void LeaveResponse(const TLM25_Response& reply);

    void ForceOutPush(const C5210_Push& push);
    void ListUserPush(const TLM4_Push&);
    void GameStartPush(const TLM6_Push&);
    void EndGamePush(const TLM7_Push&);
    void PlayCardPush(const TLM10_Push& push);
    void VictoryPush(const TLM11_Push& push);
    void BalanceChangePush(const TLM14_Push& push);
    void GameChangePush(const TLM18_Push& push);
    void UsersUpdatePush(const TLM20_Push& push);

    Ref<TLMNMainView> view{this, "table"};

    C52JoinRoomApi c52JoinRoomApi{this, &TLMNController::JoinRoomResponse, &TLMNController::JoinRoomError};
    // The view has one opponent seat, so a newcomer overwrites the name and money shown there.
    C52UserJoinRoomPushApi c52UserJoinPush{this, [this](const C523_Push& push) { view->OpponentJoinRoom(push.user); }};
    C52UserLeaveRoomPushApi c52UserLeavePush{this, [this](const C524_Push&) { view->OpponentLeaveRoom(); }};
    C52RoomSettingPushApi c52RoomSettingPush{this, [this](const C527_Push& push) { roomData = push.variables; }};
    C52ForceOutRoomPushApi c52ForceOutPush{this, &TLMNController::ForceOutPush};
    C52UserChatPushApi c52ChatPush{
        this, [this](const C526_Push& push) { view->PlayerChatPush(push.username, push.content); }};
    TLMLeaveRoomApi tlmLeaveRoomApi{this, &TLMNController::LeaveResponse};
    TLMRequestReadyApi tlmReadyApi{this, &TLMNController::ReadyResponse};
    TLMPlayCardApi tlmPlayCardApi{this, &TLMNController::PlayResponse};
    TLMPassCardApi tlmPassCardApi{this, &TLMNController::PassResponse};
    // The reply is not looked at: the toggle shows what was asked, not what the server answered.
    TLMRequestLeaveRoomApi tlmRegisterLeaveApi{this, [](const TLM3_Response&) {}};
    TLMNGameStartPushApi gameStartPush{this, &TLMNController::GameStartPush};
    // The ids go to the view alone; the controller learns of own cards only as they are tapped.
    TLMNDealCardPushApi dealCardPush{this, [this](const TLM8_Push& push) { view->DealCard(push.cards); }};
    TLMNPlayCardPushApi playCardPush{this, &TLMNController::PlayCardPush};
    TLMNUsersUpdatePushApi usersUpdatePush{this, &TLMNController::UsersUpdatePush};
    TLMNSwitchPlayerTurnPushApi switchTurnPush{this, [this](const TLM22_Push& push) { view->SwitchPlayerTurn(push); }};
    TLMNSPlayerPassCardPushApi passCardPush{this,
                                            [this](const TLM25_Push& push) { view->PlayerPassCardPush(push.user_id); }};
    TLMNBalanceChangePushApi balanceChangePush{this, &TLMNController::BalanceChangePush};
    TLMNVictoryPushApi victoryPush{this, &TLMNController::VictoryPush};
    TLMNGameChangePushApi gameChangePush{this, &TLMNController::GameChangePush};
    // The time is handed on in milliseconds, the unit CountdownStartGame divides by 1000.
    TLMNCountDownToNewGamePushApi countdownPush{
        this, [this](const TLM15_Push& push) { view->CountdownStartGame(push.time); }};
    TLMNEndGamePushApi endGamePush{this, &TLMNController::EndGamePush};
    TLMNListUserUpdatePushApi listUserPush{this, &TLMNController::ListUserPush};

    // 0 until a join succeeds.
    int roomId = 0;
    RoomVariables roomData;
    // Emptied by an accepted play, by the unselect button and by the pushes that end a game or
    // reset the table.
    TLMNSelection SelectingCards;
    // Set by the start push or by a pushed state with own cards; cleared by a victory, the end of
    // a game or a new list of players.
    bool inGame = false;
};
