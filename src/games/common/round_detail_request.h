// What a round-detail popup is opened with.
#pragma once

#include "games/common/outcome_strip.h"

struct RoundDetailRequest {
    RoundHistory round;
    int moneyType = MoneyType::Main;
    // The strip of the shown room, through whose rounds the arrows step.
    QPointer<OutcomeStrip> strip;
};
