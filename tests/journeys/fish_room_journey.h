// The fixture of the fish room's journeys: a logged-in player with fish coins, seated in the first room.
#pragma once

#include "engine/stage.h"
#include "games/fish/fish_main_view.h"
#include "sandbox/services/fish_service.h"
#include "support/journey.h"

class FishRoomJourney : public Journey {
protected:
    // Logged in, from the lobby's tile to the fish menu, in a window of that size.
    void openMenu(QSize window = Stage::designSize);
    // From the lobby's tile to the fish menu, downloading the game at the first tap.
    void enterFromTile();
    // From the lobby's tile, as a player holding that many fish coins.
    void joinRoom(Money coins);
    FishMainView* scene();
    Sea* sea() { return scene()->findChild<Sea*>("sea"); }
    FishGun* gun(int seat) { return scene()->findChild<FishGun*>(QString("gun%1").arg(seat)); }
    FishGun* ownGun() { return gun(scene()->ownSeat()); }

    sandbox::FishService& service = sandbox.service<sandbox::FishService>();
};
