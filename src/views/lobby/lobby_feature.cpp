#include "views/lobby/lobby_feature.h"

#include "config/app_settings.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "ui/scene_manager.h"
#include "views/lobby/tabbed/lobby_view_manager.h"
#include "views/lobby/tile/game_picker_page.h"
#include "views/lobby/tile/lobby_main_view.h"

void registerLobby()
{
    if (appSettings().lobby == u"tabbed")
        SceneManager::add<LobbyViewManager>(SceneBase::lobbyScene);
    else
        SceneManager::add<LobbyMainView>(SceneBase::lobbyScene);

    Screens::add(ScreenName::login, [](const std::any&) {
        if (auto* lobby = SceneManager::active<Lobby>())
            lobby->showLogin();
    });
    Screens::add<GamePickerPage>(ScreenName::gamePicker,
                                 [](GamePickerPage& page, const std::any&) { page.ShowPage(); });
}
