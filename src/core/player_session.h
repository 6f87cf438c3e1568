// The time from one logout to the next. What was begun for one player must not reach the next.
#pragma once

#include "engine/event.h"
#include "engine/routine.h"
#include "engine/singleton.h"

class PlayerSession : public Singleton<PlayerSession> {
public:
    // A process-wide routine that concerns the player: it outlives views and scenes, and ends at logout.
    RoutineHandle start(Routine routine) { return m_routines.start(std::move(routine)); }

    // Changes at every logout. Controllers drop the replies to requests of an earlier one.
    int number() const { return m_number; }

    void end()
    {
        ++m_number;
        m_routines.stopAll();
        onEnded.fire();
    }

    Event<> onEnded;

private:
    RoutineScope m_routines;
    int m_number = 0;
};
