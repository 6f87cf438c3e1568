// A line machine that spins and draws its winning lines, frame by frame, against the lobby at rest in the same run.
#include "engine/clock.h"
#include "frame_timing.h"
#include "journeys/line_slot_journey.h"

namespace {

constexpr int repeats = 3;

class SlotSpinBench : public bench::FrameTiming<LineSlotJourney> {
protected:
    double percentileOver(double length)
    {
        QList<double> work;
        for (int frame = 0; frame < length * Clock::framesPerSecond; ++frame)
            work.append(timedFrame());
        return bench::percentile(work, 0.99);
    }
};

// Every line wins: all twenty are drawn at once, then one by one.
QList<QList<int>> allLinesWin()
{
    return line_slot_faces::faces({{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}});
}

TEST_F(SlotSpinBench, slot_spin)
{
    startLoggedIn();
    QList<double> values;
    QList<double> floors;
    for (int run = 0; run < repeats; ++run)
        floors.append(percentileOver(2));
    openTile("tileSlotMachine_1", "SlotMachine1", true);
    enterReal();
    for (int run = 0; run < repeats; ++run) {
        machines.nextFaces = {allLinesWin()};
        tap("spin");
        values.append(percentileOver(8));
        wait(6);
    }
    bench::report({{"value", bench::median(values)}, {"floor", bench::median(floors)}});
}

} // namespace
