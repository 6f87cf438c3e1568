/*
 * Tells the host which game's window was touched on its cover or was closed, and lifts the cover
 * once the window is selected.
 */
#include "hub/mini_game_select.h"

#include "hub/game_host.h"

void MiniGameSelect::SelectedThisMiniGame()
{
    selectCover->setVisible(false);
}

void MiniGameSelect::onCreated()
{
    selectCover->onClick.add(this, [this] {
        FrontStack::bring(this);
        GameHost::Instance().SelectMiniGame(gameKey());
    });
    UIPopUp::onCreated();
}

void MiniGameSelect::onDeactivated()
{
    GameHost::Instance().onClosed(gameKey());
}
