// The base of a game that covers the whole scene and lies under the floating windows.
#pragma once

#include "hub/game_host.h"
#include "ui/views/ui_page.h"

class GamePage : public UIPage, public HostedGame {
    Q_OBJECT
    QML_ELEMENT

public:
    void showGame() override { ShowPage(); }
    void CallReconnect() override {}

protected:
    void onDeactivated() override
    {
        UIPage::onDeactivated();
        GameHost::Instance().onClosed(gameKey());
    }
};
