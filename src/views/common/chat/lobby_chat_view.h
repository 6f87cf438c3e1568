// The lobby's chat box: the last lines of both Tai Xiu rooms, without a history.
#pragma once

#include "hub/lobby.h"
#include "network/user.h"
#include "ui/scene_manager.h"
#include "views/common/chat/chat_pannel.h"

class LobbyChatView : public ChatPannel {
    Q_OBJECT
    QML_ELEMENT

public:
    LobbyChatView() { chat.joinLobby(); }

protected:
    void send(const QString& typed) override
    {
        if (loggedInUser()) {
            ChatPannel::send(typed);
        } else if (auto* lobby = SceneManager::active<Lobby>()) {
            ForceHide(); // it would cover the login
            lobby->showLogin();
        }
    }
};
