// The page on which the player ticks several games to download at once.
#pragma once

#include "engine/widgets/toggle.h"
#include "hub/games.h"
#include "ui/views/ui_page.h"

class GamePickerPage : public UIPage {
    Q_OBJECT
    QML_ELEMENT

protected:
    void AwakeView() override;

private:
    struct LobbyTutorialSelectedGame {
        Toggle* toggle;
        GameKey game;
    };

    void OnBtnTutorialListGameSelectedClicked();

    Ref<> choiceGroup{this, "choices"};
    Ref<UIButton> btnDownload{this, "downloadPicked"};
    QList<LobbyTutorialSelectedGame> lstLobbyTutorialSelectedGame;
};
