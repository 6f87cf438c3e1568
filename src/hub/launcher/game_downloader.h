// A game's button in the launcher's menu. One tap opens the game, downloading it first if need be.
#pragma once

#include "hub/tiles/game_button.h"

class GameDownloader : public GameButton {
    Q_OBJECT
    QML_ELEMENT

public:
    // The player is on the way to the game, or to the login.
    Event<> onLeaving;

protected:
    void OnDownloadClicked() override;

private:
    void showLogin();
};
