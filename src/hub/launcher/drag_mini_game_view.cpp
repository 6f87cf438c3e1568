/*
 * Fills the launcher's menu with a button for each registered game that is not a scene. Whether
 * there are such games is settled once in AwakeView, while the buttons wait for the first Open, so
 * a game registered after that gets no button. A button's onLeaving closes the menu.
 */
#include "hub/launcher/drag_mini_game_view.h"

#include <algorithm>

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "hub/launcher/game_downloader.h"
#include "hub/lobby.h"
#include "hub/top_manager.h"
#include "ui/links.h"
#include "ui/scene_manager.h"

void DragMiniGameView::AwakeView()
{
    btnSupport->onClick.add(this, &DragMiniGameView::OnBtnCSKHClicked);
    m_hasGames = std::ranges::any_of(Games::all(), [](const GameEntry& entry) { return !entry.isScene(); });
}

void DragMiniGameView::Open()
{
    // The launcher stays closed for most of a session: its buttons are made at its first opening.
    if (!m_isBuilt) {
        m_isBuilt = true;
        buildButtons();
    }
    ShowDialog();
}

void DragMiniGameView::buildButtons()
{
    for (const GameEntry& entry : Games::all()) {
        if (entry.isScene())
            continue;
        auto* button = GameButton::createFor<GameDownloader>(entry.key, GameDownloaders, "launch");
        button->onLeaving.add(this, &UIPopUp::ForceHide);
        if (entry.key.game == GameEnum::TaiXiu) {
            taiXiuMarks->setParentItem(button);
            taiXiuMarks->setVisible(true);
        }
    }
}

void DragMiniGameView::OnBtnCSKHClicked()
{
    // Without support the mail opens only over the lobby; in other scenes the tap just closes the
    // menu.
    if (serverConfigs().ActiveConfig.support)
        OpenUrlStatic::ApplicationOpenURL(clientConfigs().FacebookLink);
    else if (SceneManager::active<Lobby>())
        TopManager::ShowMail();
    ForceHide();
}
