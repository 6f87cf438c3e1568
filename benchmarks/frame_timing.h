// The work of one frame of the test clock, for benchmarks that run a journey's client.
#pragma once

#include "drive/driver.h"
#include "engine/clock.h"
#include "measures.h"

namespace bench {

template <class Journey>
class FrameTiming : public Journey {
protected:
    // One frame, after the network has come to rest. Returns the milliseconds of main-thread work that the client did
    // in it, drawing aside: the clock's frame and the layouts that it changed.
    double timedFrame()
    {
        this->frames(0);
        const qint64 start = nowNs();
        Clock::Instance().advance();
        Driver::layOut();
        const double ms = millisecondsSince(start);
        this->sandbox.time.advance(Clock::frameSeconds);
        return ms;
    }
};

} // namespace bench
