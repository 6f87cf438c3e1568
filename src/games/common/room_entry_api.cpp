/*
 * Handles a refused table entry: the view reports the error first, then a dialog shows the
 * server's message and its button loads the lobby.
 */
#include "games/common/room_entry_api.h"

#include "config/client_configs.h"
#include "session/scene_base.h"
#include "session/scene_loading.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void reportRefusedEntry(ViewBase& view, RoomEntry entry, const ErrorMessage& error)
{
    view.handleErrorMessage("rom", int(entry), error);
    const auto backToLobby = [entry] {
        // Cleared before the lobby loads, and only for a refused reconnect; the other entries
        // leave the flag alone.
        if (entry == RoomEntry::Reconnect)
            clientConfigs().IsReconnected = false;
        loadScene(SceneBase::lobbyBundle, SceneBase::lobbyScene);
    };
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("ANNOUNCEMENT_TITLE_ERROR"),
                                    .content = error.message,
                                    .okCallback = {&view, backToLobby}});
}
