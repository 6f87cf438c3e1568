/*
 * Takes a player from the lobby into a machine's room and builds the reel faces that tests queue
 * for the sandbox.
 */
#include "journeys/line_slot_journey.h"

#include "config/client_configs.h"
#include "engine/widgets/toggle.h"
#include "hub/top_manager.h"

void LineSlotJourney::openMachine(const QString& tile, const QString& scene)
{
    startLoggedIn();
    openTile(tile, scene, true);
}

void LineSlotJourney::openTile(const QString& tile, const QString& scene, bool isFirst)
{
    if (isFirst)
        tapAndRest(tile); // its download
    tapAndRest(tile);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(waitForScene(scene));
    wait(1);
    TopManager::DeleteAllMiniGame();
    Screens::closeAll();
    wait(0.5);
}

void LineSlotJourney::enterReal(const QString& currency)
{
    tapAndRest("playReal");
    tap(currency);
    tapAndRest("enterRoom");
}

bool LineSlotJourney::isOn(const QString& name)
{
    const auto* toggle = qobject_cast<Toggle*>(driver.find(name));
    // False also when no toggle of that name is found.
    return toggle && toggle->isOn();
}

namespace line_slot_faces {

QList<QList<int>> faces(const std::array<std::array<int, 5>, 3>& rows)
{
    QList<QList<int>> reels(5);
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row)
            reels[reel] << rows[row][reel];
    return reels;
}

QList<QList<int>> middleLine(int symbol)
{
    return faces({{{2, 3, 4, 5, 6}, {symbol, symbol, symbol, symbol, symbol}, {4, 5, 6, 7, 2}}});
}

QList<QList<int>> noWin()
{
    // No symbol runs from the first reel through the third: 2 is on the first two reels, but the
    // third holds 4, 3, 6.
    return faces({{{2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}, {4, 5, 6, 7, 1}}});
}

} // namespace line_slot_faces
