/*
 * Seats a player with bots off, waiting for a new round first so that betting is caught from its
 * start.
 */
#include "journeys/tai_xiu_journey.h"

#include "hub/top_manager.h"

void TaiXiuJourney::sitDown()
{
    table.botsPlay = false;
    startLoggedIn();
    TopManager::ShowGameMiniTaiXiu();
    waitFor("betBig");
    waitForStep(TXMState::NewRound);
    waitForStep(TXMState::Bet);
}

void TaiXiuJourney::waitForStep(const char* step)
{
    waitUntil([&] { return table.step() == step; }, 60);
    frames(3);
}
