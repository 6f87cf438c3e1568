/*
 * Fills the popup with a download tile for each of three games. A tap on a tile hides it where a
 * lobby is the active scene; elsewhere it stays open until the host shows a game, whichever game
 * that is.
 */
#include "hub/launcher/mini_game_view.h"

#include "hub/game_host.h"
#include "hub/lobby.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "hub/tiles/game_download.h"
#include "ui/scene_manager.h"

void MiniGameView::registerScreen()
{
    Screens::add<MiniGameView>(ScreenName::miniGames, [](MiniGameView& view, const std::any&) { view.ShowDialog(); });
}

void MiniGameView::AwakeView()
{
    for (const GameEnum game : {GameEnum::PokerMini, GameEnum::TaiXiu, GameEnum::VQMM}) {
        GameButton::createFor<GameDownload>({game}, tiles, "menu")->onClick.add(this, [this] {
            // The lobby's own tile shows the rest.
            if (SceneManager::active<Lobby>())
                ForceHide();
        });
    }
    GameHost::Instance().onShown.add(this, [this](GameKey) { ForceHide(); });
}
