// The fixture of the line-machine journeys: a logged-in player who comes to a machine from the lobby's tile.
#pragma once

#include "sandbox/services/line_slot_service.h"
#include "support/journey.h"

class LineSlotJourney : public Journey {
protected:
    void openMachine(const QString& tile = "tileSlotMachine_1", const QString& scene = "SlotMachine1");
    void openTile(const QString& tile, const QString& scene, bool isFirst);
    void enterReal(const QString& currency = "currencyMain");
    // Every reel lands, the lines are shown and the round ends.
    void spinAndRest(double seconds = 12)
    {
        tapAndRest("spin");
        wait(seconds);
    }
    bool isOn(const QString& name);
    int spins() const { return sandbox.game.requestCount("slo", 1); }

    sandbox::LineSlotService& machines = sandbox.service<sandbox::LineSlotService>();
};

namespace line_slot_faces {

// Rows top to bottom.
QList<QList<int>> faces(const std::array<std::array<int, 5>, 3>& rows);
// Five of a symbol on the middle line, the rest plain.
QList<QList<int>> middleLine(int symbol);
QList<QList<int>> noWin();

} // namespace line_slot_faces
