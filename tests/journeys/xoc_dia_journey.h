// The fixture of the Xoc Dia journeys: a logged-in player who comes to a table from the lobby.
#pragma once

#include "sandbox/services/xoc_dia_service.h"
#include "support/journey.h"

class XocDiaJourney : public Journey {
protected:
    static constexpr Money stake = 1'000;

    // From the lobby's tile and stake picker, until the player has a seat.
    void enterTable();
    void backInLobby();
    // Until the server is in that step and the client has heard of it.
    void waitForStep(int index, double limit = 60);
    sandbox::XocDiaTable& table() { return service.tableFor(stake, MoneyType::Main); }
    int step() { return service.stepOf(table()); }

    sandbox::XocDiaService& service = sandbox.service<sandbox::XocDiaService>();
};
