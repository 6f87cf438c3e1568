// The base of every floating game window. Its layout holds a GameWindowFrame, which is dragged and carries the cover.
#pragma once

#include "hub/hosted_game.h"
#include "ui/views/ui_pop_up.h"

class MiniGameSelect : public UIPopUp, public HostedGame {
    Q_OBJECT
    QML_ELEMENT

public:
    void showGame() override { ShowDialog(); }
    void CallReconnect() override {}

    // In front of the other windows, and usable.
    void SelectedThisMiniGame();
    // Under a cover, a touch on which selects the window.
    void OnDeSelectedClicked() { selectCover->setVisible(true); }

protected:
    void onCreated() override;
    // A closed window still hears the replies to what it has sent, since they may carry winnings.
    void onDeactivated() override;

private:
    Ref<UIButton> selectCover{this, "selectCover"};
};
