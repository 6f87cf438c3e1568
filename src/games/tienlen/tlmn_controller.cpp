/*
 * Turns the taps reported by the view into requests and the server's replies and pushes into calls
 * on the view. Joining comes first, since its reply brings the room id that the later table
 * requests carry. A play is sent from the selection, but the cards leave the hand on screen only
 * when the play comes back as a push. The inGame flag follows the pushes and decides whether
 * leaving needs a question first.
 */
#include "games/tienlen/tlmn_controller.h"

#include "config/client_configs.h"
#include "core/tracking_events.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

namespace {

constexpr auto gameIdOfRooms = "TLN";

} // namespace

void TLMNController::AwakeView()
{
    SceneBase::AwakeView(); // the scene answers the server's pings like any other
    view->onLeave.add(this, &TLMNController::RequestLeaveRoom);
    view->onReady.add(this, &TLMNController::RequestReady);
    view->onPlay.add(this, &TLMNController::RequestPlaySelectedCard);
    view->onFold.add(this, &TLMNController::RequestFoldCard);
    view->onUnselect.add(this, &TLMNController::UnselectAllCard);
    view->onRegisterLeave.add(this, &TLMNController::SendRequestLeaveRoom);
    view->onCardSelected.add(this, &TLMNController::SelectCard);
    view->onCardUnselected.add(this, &TLMNController::UnselectCard);
    RequestJoinRoom();
}

// Runs when the scene wakes and again on a reconnect. A successful join sets the stored stake to
// 0, so a later rejoin sends 0 unless a new stake has been stored meanwhile.
void TLMNController::RequestJoinRoom()
{
    DialogManager::ShowLoading(true);
    // The stakes of the card rooms are 32-bit; anything else is no stake at all.
    const Money stake = clientConfigs().ODDS;
    const bool fits = stake >= 0 && stake <= std::numeric_limits<int>::max();
    c52JoinRoomApi.sendRequest(fits ? int(stake) : 0, QString(gameIdOfRooms));
}

void TLMNController::JoinRoomResponse(const C521_Response& reply)
{
    TrackingEvents::Instance().Track("TeangLeng", true);
    DialogManager::ShowLoading(false);
    if (reply.code != 0) {
        backToLobbyAfter(reply.message);
        return;
    }
    clientConfigs().ODDS = 0;
    clientConfigs().setGameId({});
    roomId = reply.room_id;
    view->JoinRoom(reply);
}

void TLMNController::JoinRoomError(const ErrorMessage& error)
{
    DialogManager::ShowLoading(false);
    backToLobbyAfter(error.message);
}

// The scene changes in the callback of the announcement, not at once, so the message is shown
// while the table is still there.
void TLMNController::backToLobbyAfter(const QString& message)
{
    DialogManager::announce(message, {this, [this] {
                                          SwitchScene(lobbyBundle, lobbyScene);
                                          StartLoadScene();
                                      }});
}

void TLMNController::RequestReady()
{
    DialogManager::ShowLoading(true);
    tlmReadyApi.sendRequest(roomId);
}

void TLMNController::ReadyResponse(const TLM23_Response& reply)
{
    DialogManager::ShowLoading(false);
    if (reply.code == 0)
        view->StartGame();
}

void TLMNController::RequestPlaySelectedCard()
{
    if (!SelectingCards.isEmpty())
        tlmPlayCardApi.sendRequest(roomId, SelectingCards.ids());
}

// Clearing the ids at once keeps a second tap on play from sending the same cards again. A refused
// play keeps them, so the player can change the choice.
void TLMNController::PlayResponse(const TLM1_Response& reply)
{
    if (reply.code == 0)
        SelectingCards.clear(); // the cards stay raised until the play itself is pushed
}

void TLMNController::RequestFoldCard()
{
    tlmPassCardApi.sendRequest(roomId);
}

// The own pass is shown from this reply; a pass that arrives as a push reaches the same view
// method with its user id.
void TLMNController::PassResponse(const TLM2_Response&)
{
    if (const std::optional<User>& user = clientConfigs().User)
        view->PlayerPassCardPush(user->userId);
}

void TLMNController::UnselectAllCard()
{
    SelectingCards.clear();
    view->UnselectOwnCards();
}

// Outside a game the request goes out directly. During one the player chooses between leaving now
// and signing up to leave.
void TLMNController::RequestLeaveRoom()
{
    if (!inGame) {
        leaveNow();
        return;
    }
    DialogManager::ShowPopupDialog({
        .dialogType = DialogType::OK_CANCEL,
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = LanguageManager::LoadKey("TLMN_LEAVE_WARNING", ""),
        .okCallback = {this, &TLMNController::leaveNow},
        .cancelCallback = {this,
                           [this] {
                               // The cancel button is a second choice here, not a way to dismiss
                               // the question: it sets the toggle and sends the sign-up.
                               view->SetBtnRegisterLeaveState(true);
                               SendRequestLeaveRoom(true);
                           }},
        .okText = "Leave Now",
        .cancelText = "Signup to Leave",
    });
}

void TLMNController::leaveNow()
{
    DialogManager::ShowLoading(true);
    tlmLeaveRoomApi.sendRequest(roomId);
}

void TLMNController::LeaveResponse(const TLM25_Response& reply)
{
    DialogManager::ShowLoading(false);
    if (reply.code != 0) { // refused: the player stays at the table
        DialogManager::announce(reply.message);
        return;
    }
    SwitchScene(lobbyBundle, lobbyScene);
    StartLoadScene();
}

void TLMNController::SendRequestLeaveRoom(bool leave)
{
    tlmRegisterLeaveApi.sendRequest(leave, roomId);
}

// False for every id while no user is stored, so the pushes are then treated as someone else's.
bool TLMNController::isOwn(const QString& userId) const
{
    const std::optional<User>& user = clientConfigs().User;
    return user && user->userId == userId;
}

void TLMNController::ForceOutPush(const C5210_Push& push)
{
    if (isOwn(push.user_id))
        backToLobbyAfter(push.message);
}

// A new list of players starts from an empty table: no game, no selection and no cards.
void TLMNController::ListUserPush(const TLM4_Push&)
{
    inGame = false;
    UnselectAllCard();
    view->ClearAllBoard();
}

void TLMNController::GameStartPush(const TLM6_Push&)
{
    inGame = true;
    view->StartGame();
}

void TLMNController::EndGamePush(const TLM7_Push&)
{
    inGame = false;
    UnselectAllCard();
    view->EndGamePush();
}

// An own play first drops the selection and lowers the cards, so that ids already played cannot be
// sent with the next play.
void TLMNController::PlayCardPush(const TLM10_Push& push)
{
    if (isOwn(push.user_id))
        UnselectAllCard();
    view->PlayerPlayCard(push);
}

void TLMNController::VictoryPush(const TLM11_Push& push)
{
    inGame = false;
    UnselectAllCard();
    view->VictoryPush(push);
}

// A negative last_balance leaves the stored money as it was, yet the seat is still given the
// change.
void TLMNController::BalanceChangePush(const TLM14_Push& push)
{
    // The seat shows it, and the player's balance is what the server says it now is.
    if (std::optional<User>& user = clientConfigs().User; user && isOwn(push.user_id) && push.last_balance >= 0)
        user->setMoney(push.last_balance);
    view->PlayerBalanceChangePush(push);
}

// Cards in the own hand mean that a game is under way, which matters after a reconnect, when the
// start push may have been missed. A state without them leaves inGame unchanged.
void TLMNController::GameChangePush(const TLM18_Push& push)
{
    for (const TLMNUser& player : push.info.listPlayer) {
        if (isOwn(player.userId) && !player.cards.isEmpty())
            inGame = true;
    }
    view->GameChangePush(push);
}

void TLMNController::UsersUpdatePush(const TLM20_Push& push)
{
    for (const UserResult& user : push.list_user) {
        // The own entry is skipped because OpponentJoinRoom writes the other seat's name and
        // money.
        if (!isOwn(user.userId))
            view->OpponentJoinRoom(user);
    }
}
