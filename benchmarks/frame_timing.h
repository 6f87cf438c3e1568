// The work of one frame of the test clock, for benchmarks that run a journey's client.
#pragma once

#include "drive/driver.h"
#include "engine/clock.h"
#include "measures.h"
#include "platform/speaker_audio.h"

#include <valgrind/callgrind.h>

namespace bench {

template <class Journey>
class FrameTiming : public Journey {
protected:
    // The program's own loudspeaker, whose work at each sound is the client's, rather than the tests' one that notes
    // each sound it is asked for.
    FrameTiming() { this->services.audio = std::make_shared<SpeakerAudio>(); }

    // One frame, after the network has come to rest. Returns the milliseconds of main-thread work that the client did
    // in it, drawing aside: the clock's frame and the layouts that it changed. Given a name, the frame's work alone is
    // collected under callgrind (started with --instr-atstart=no --collect-atstart=no) and dumped under that name.
    double timedFrame(const char* counted = nullptr)
    {
        this->frames(0);
        if (counted)
            CALLGRIND_TOGGLE_COLLECT;
        const qint64 start = nowNs();
        Clock::Instance().advance();
        Driver::layOut();
        const double ms = millisecondsSince(start);
        if (counted) {
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT(counted);
        }
        this->sandbox.time.advance(Clock::frameSeconds);
        return ms;
    }

    // The 99th percentile of that work over so many seconds of frames, each of them counted as above under the name
    // given; under callgrind BENCH_FRAMES cuts a counted stretch short.
    double percentileOver(double seconds, const char* counted = nullptr)
    {
        int count = int(seconds * Clock::framesPerSecond);
        if (counted && RUNNING_ON_VALGRIND)
            if (const int cut = qEnvironmentVariableIntValue("BENCH_FRAMES"); cut > 0)
                count = std::min(count, cut);
        QList<double> work;
        for (int frame = 0; frame < count; ++frame)
            work.append(timedFrame(counted));
        return percentile(work, 0.99);
    }
};

} // namespace bench
