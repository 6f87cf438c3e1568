#include "views/lobby/social/bot_chat/bot_chat_view.h"

#include "config/client_configs.h"
#include "session/scene_base.h"
#include "ui/front_stack.h"
#include "ui/scene_manager.h"

void BotChatView::open()
{
    const bool overLobby = SceneManager::activeName() == SceneBase::lobbyScene;
    m_awayFromLobby = !overLobby;
    if (overLobby)
        show();
    else
        setVisible(false);
}

void BotChatView::show()
{
    // The lobby shows the guide, not a tap: it lies beneath whatever is open, such as the display-name prompt that
    // a new player's login opens, until the player touches it.
    FrontStack::bring(this, FrontStack::reserve(FrontStack::Beneath));
    setVisible(true);
}

void BotChatView::AwakeView()
{
    // A change of scene passes through the loading scene, so what the lobby left showing waits for its return.
    SceneManager::Instance().onLoaded.add(this, [this](const QString& scene) {
        if (scene == SceneBase::lobbyScene) {
            if (std::exchange(m_awayFromLobby, false) && loggedInUser())
                show();
        } else if (isVisible()) {
            m_awayFromLobby = true;
            setVisible(false);
        }
    });
}
