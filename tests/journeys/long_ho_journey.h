// The fixture of the Long Ho journeys: a logged-in player at the window, opened from its tile.
#pragma once

#include "sandbox/services/long_ho_service.h"
#include "support/journey.h"

class LongHoJourney : public Journey {
protected:
    // With no bots betting, at the start of a betting step.
    void sitDown();
    void openFromTile();
    // Until the server is in that step and the client has heard of it.
    void waitForStep(const char* step);

    sandbox::LongHoService& table = sandbox.service<sandbox::LongHoService>();
};
