#include "hub/launcher/drag_mini_game_view.h"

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
    for (const GameEntry& entry : Games::all()) {
        if (entry.isScene())
            continue;
        m_hasGames = true;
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
    if (serverConfigs().ActiveConfig.support)
        OpenUrlStatic::ApplicationOpenURL(clientConfigs().FacebookLink);
    else if (SceneManager::active<Lobby>())
        TopManager::ShowMail();
    ForceHide();
}
