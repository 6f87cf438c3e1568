/*
 * Brings the global player state and the scene in line with a session that was resumed or has
 * ended. Restoring puts the player in place first, then the windows, the game and room ids and the
 * displayed money; forgetting clears the same state and redraws the lobby last. Returning to a
 * game looks at the active scene to choose between entering the room again and loading another
 * scene.
 */
#include "session/connection/resume.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/player_session.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "session/network_processor.h"
#include "session/scene_base.h"
#include "ui/active_object.h"
#include "ui/scene_manager.h"

namespace {

void refreshLobby()
{
    if (auto* lobby = SceneManager::active<Lobby>())
        lobby->refreshForUser();
}

void reenterRoom()
{
    if (auto* scene = SceneManager::active<SceneBase>())
        scene->OnReconnect();
}

} // namespace

void restorePlayer(const SessionReconnectEntity& response)
{
    ClientConfigs& client = clientConfigs();
    // A copy, so the session id and VIP points can be changed without touching the reply.
    User user = *response.user;
    user.sessionId = response.sessionId;
    // The points known to this run win over those in the reply.
    if (client.User)
        user.vipPoint = client.User->vipPoint;
    // Has to be read before logIn, after which there is a player in either case.
    const bool wasLoggedOut = !client.User;
    logIn(user);

    // Can switch the display on but never off: a user without debug leaves it as it was.
    serverConfigs().IsShowWinUserMoney |= user.debug;
    TopManager::CallAllGameReconnect();
    serverConfigs().ActiveConfig = user.activeConfig.value_or(ActiveConfig());
    ActiveObject::UpdateState(true);

    client.setGameId(response.gameId);
    client.SubGameId = response.subGameId;
    client.RoomId = response.roomId;

    // Bets may have been settled while the connection was down.
    Broadcast::UpdateUserInfo();
    if (wasLoggedOut)
        refreshLobby();
}

void forgetPlayer()
{
    serverConfigs().ActiveConfig = {};
    ActiveObject::UpdateState(false);
    TopManager::DeleteAllMiniGame();
    // The record is gone before the lobby refreshes, so the lobby finds no player.
    clientConfigs().User.reset();
    clientConfigs().HasNewMail = false;
    PlayerSession::Instance().end();
    refreshLobby();
}

void returnToGame(const QString& gameId)
{
    const QString scene = SceneManager::activeName();
    // For this game the server's id decides; for the others below, the scene that is showing does.
    // With a TLMN id, a TLMN scene enters its room again, while another scene tries to load the
    // game and falls back to the lobby if that is refused.
    if (GameHelper::GetGameEnumFromId(gameId) == GameEnum::TLMN) {
        if (scene.startsWith(u"TLMN")) {
            clientConfigs().setGameId({});
            reenterRoom();
        } else if (!NetworkProcessor::ReloadReconnectGame(gameId)) {
            returnToLobby();
        }
    } else if (scene.startsWith(u"BCC") || scene.startsWith(u"SlotMachine")) {
        reenterRoom();
    } else {
        returnToLobby();
    }
}

void returnToLobby()
{
    qInfo("Current scene is '%s'.", qPrintable(SceneManager::activeName()));
    if (SceneManager::activeName() != SceneBase::lobbyScene)
        NetworkProcessor::LoadScene(SceneBase::lobbyBundle, SceneBase::lobbyScene);
    else // what the lobby follows on the server was left behind with the old connection
        reenterRoom();
}
