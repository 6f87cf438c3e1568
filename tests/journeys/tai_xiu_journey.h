// The fixture of the Tai Xiu journeys: a logged-in player at the table.
#pragma once

#include "sandbox/services/tai_xiu_service.h"
#include "support/journey.h"

class TaiXiuJourney : public Journey {
protected:
    // With no bots betting, at the start of a betting step.
    void sitDown();
    // Until the server is in that step and the client has heard of it.
    void waitForStep(const char* step);

    sandbox::TaiXiuService& table = sandbox.service<sandbox::TaiXiuService>();
};
