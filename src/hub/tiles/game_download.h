// A game's tile: the first tap downloads the game, the next one opens it.
#pragma once

#include "hub/tiles/game_button.h"

class GameDownload : public GameButton {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnDownloadClicked() override
    {
        if (!GameDownloads::isAnyDownloading())
            GameDownloads::press(key());
    }
};
