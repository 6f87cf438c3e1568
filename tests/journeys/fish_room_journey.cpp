/*
 * Drives the client from login through the lobby tile to the fish menu, and on into the first
 * room.
 */
#include "journeys/fish_room_journey.h"

#include <QQuickWindow>

#include "ui/scene_manager.h"

FishMainView* FishRoomJourney::scene()
{
    return SceneManager::active<FishMainView>();
}

void FishRoomJourney::openMenu(QSize window)
{
    startLoggedIn();
    if (window != Stage::designSize) {
        Stage::Instance().window().resize(window);
        wait(0.2);
    }
    enterFromTile();
}

void FishRoomJourney::enterFromTile()
{
    tapAndRest("tileBanCa");
    if (!isShown("fishPlay"))
        tapAndRest("tileBanCa"); // the first tap downloaded the game
    // A failed ASSERT_TRUE returns from this method only; its callers carry on.
    ASSERT_TRUE(waitForScene("BanCa"));
    ASSERT_TRUE(waitFor("fishPlay"));
}

void FishRoomJourney::joinRoom(Money coins)
{
    // Set before openMenu logs in, so the session starts from this balance.
    account().user.x = coins;
    openMenu();
    tap("fishRoom1");
    ASSERT_TRUE(waitFor("betUp"));
}
