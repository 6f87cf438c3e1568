#include "journeys/long_ho_journey.h"

void LongHoJourney::sitDown()
{
    table.botsPlay = false;
    startLoggedIn();
    openFromTile();
    waitForStep(TXMState::NewRound);
    waitForStep(TXMState::Bet);
}

void LongHoJourney::openFromTile()
{
    // The first tap of a new player fetches the game, the next opens it.
    tap("tilePokerLongHo");
    wait(3);
    if (!isShown("betDragon"))
        tap("tilePokerLongHo");
    waitFor("betDragon");
    wait(1);
}

void LongHoJourney::waitForStep(const char* step)
{
    waitUntil([&] { return table.step() == step; }, 60);
    frames(3);
}
