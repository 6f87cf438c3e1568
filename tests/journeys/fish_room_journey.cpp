#include "journeys/fish_room_journey.h"

#include "ui/scene_manager.h"

FishMainView* FishRoomJourney::scene()
{
    return SceneManager::active<FishMainView>();
}

void FishRoomJourney::joinRoom(Money coins)
{
    account().user.x = coins;
    startLoggedIn();
    drag("tileScroll", -800, 0); // the last tile of the row
    wait(1);
    tapAndRest("tileBanCa");
    if (!isShown("fishPlay"))
        tapAndRest("tileBanCa"); // the first tap downloaded the game
    ASSERT_TRUE(waitForScene("BanCa"));
    ASSERT_TRUE(waitFor("fishRoom1"));
    tap("fishRoom1");
    ASSERT_TRUE(waitFor("betUp"));
}
