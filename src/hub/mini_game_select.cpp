#include "hub/mini_game_select.h"

#include "hub/game_host.h"

void MiniGameSelect::SelectedThisMiniGame()
{
    bringToFront(this);
    selectCover->setVisible(false);
}

void MiniGameSelect::onCreated()
{
    selectCover->onClick.add(this, [this] { GameHost::Instance().SelectMiniGame(gameKey()); });
    UIPopUp::onCreated();
}

void MiniGameSelect::onDeactivated()
{
    GameHost::Instance().onClosed(gameKey());
}
