// Counts the seconds that are left of a step. It goes on while its game is hidden.
#pragma once

#include "engine/event.h"
#include "engine/routine.h"
#include "network/txm.h"

class StepCountdown {
public:
    void restart(const TXMStep& step);
    void stop() { m_routine.stopAll(); }

    // The whole seconds left: at once, and then twenty times a second until there are none.
    Event<int> onTick;

private:
    Routine count(double endTime);

    RoutineScope m_routine;
};
