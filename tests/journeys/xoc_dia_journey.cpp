/*
 * Takes the player from the lobby to a seat, logging in first if needed, and lets tests follow the
 * round by polling the server's step.
 */
#include "journeys/xoc_dia_journey.h"

#include "hub/top_manager.h"

void XocDiaJourney::enterTable()
{
    // Written on every call, so a test that wants other lengths sets them after entering.
    service.seconds = {
        .idle = 3, .shake = 1, .bet = 8, .stopBet = 1, .master = 4, .masterSell = 4, .openBowl = 4, .pay = 5};
    if (!loggedInUser())
        startLoggedIn();
    else
        backInLobby();
    tap("tileXocDia");
    wait(3);
    if (!isShown("stake1000")) // the first tap fetched the game
        tap("tileXocDia");
    ASSERT_TRUE(waitFor("stake1000"));
    tap("stake1000");
    ASSERT_TRUE(waitForScene("XocDia"));
    // The server may know the player before he sits, so being listed is not enough.
    ASSERT_TRUE(waitUntil([&] {
        const sandbox::XocDiaTable::Person* own = table().person(account().user.userId);
        return own && own->seatId != xdg::XDSeat::STAND;
    }));
    frames(10);
}

void XocDiaJourney::waitForStep(int index, double limit)
{
    waitUntil([&] { return step() == index; }, limit);
    frames(3);
}

void XocDiaJourney::backInLobby()
{
    ASSERT_TRUE(waitForScene("Lobby"));
    wait(2);
    // The lobby opens Tai Xiu by itself, over the stake picker.
    TopManager::DeleteAllMiniGame();
}
