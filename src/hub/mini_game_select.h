// The base of every floating game window. Its layout holds a GameWindowFrame, which is dragged and carries the cover.
#pragma once

#include "hub/hosted_game.h"
#include "ui/views/ui_pop_up.h"

class MiniGameSelect : public UIPopUp, public HostedGame {
    Q_OBJECT
    QML_ELEMENT

public:
    // The host has put the window in its place in the front stack.
    void showGame() override { ShowDialogInPlace(); }
    void CallReconnect() override {}

    // Usable: it has no cover. Where it lies is the front stack's to say.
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
