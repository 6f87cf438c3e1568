/*
 * Turns a tap into one of three outcomes: nothing under maintenance, the game for a player who is
 * logged in, or a dialog that offers a visitor the login. onLeaving fires only on the ways that
 * lead on, so cancelling the dialog does not fire it.
 */
#include "hub/launcher/game_downloader.h"

#include "config/client_configs.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

void GameDownloader::OnDownloadClicked()
{
    if (IsMaintenance())
        return;
    if (clientConfigs().User) {
        TopManager::ShowGameByGameId(key().game, key().index);
        onLeaving.fire();
        return;
    }
    DialogManager::ShowPopupDialog({
        .dialogType = DialogType::OK_CANCEL,
        .title = LanguageManager::LoadKey("ANNOUNCEMENT"),
        .content = LanguageManager::LoadKey("ANNOUNCEMENT_LOGIN_TO_PLAYGAME"),
        .okCallback = {this, &GameDownloader::showLogin},
        .okText = LanguageManager::LoadKey("ANNOUNCEMENT_LOGIN"),
        .cancelText = LanguageManager::LoadKey("ANNOUNCEMENT_CANCEL"),
    });
}

void GameDownloader::showLogin()
{
    // Where the lobby is not the active scene there is no login to show, and onLeaving stays
    // silent.
    if (auto* lobby = SceneManager::active<Lobby>()) {
        onLeaving.fire();
        lobby->showLogin();
    }
}
