// A line machine that spins and draws its winning lines under three spinning 3-reel windows, frame by frame, against
// the lobby at rest in the same run.
#include "frame_timing.h"
#include "hub/top_manager.h"
#include "journeys/line_slot_journey.h"

#include <valgrind/callgrind.h>

namespace {

constexpr int repeats = 3;

// Under callgrind (started with --instr-atstart=no --collect-atstart=no) the measured frames' work alone is counted,
// one dump a frame under its stretch's name.
using SlotSpinBench = bench::FrameTiming<LineSlotJourney>;

// Every line wins: all twenty are drawn at once, then one by one.
QList<QList<int>> allLinesWin()
{
    return line_slot_faces::faces({{{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}});
}

TEST_F(SlotSpinBench, slot_spin)
{
    startLoggedIn();
    if (RUNNING_ON_VALGRIND)
        CALLGRIND_START_INSTRUMENTATION;
    QList<double> values;
    QList<double> floors;
    const char* const rests[repeats] = {"rest1", "rest2", "rest3"};
    for (int run = 0; run < repeats; ++run)
        floors.append(percentileOver(2, rests[run]));
    openTile("tileSlotMachine_1", "SlotMachine1", true);
    enterReal();
    for (int spin = 0; spin < 20; ++spin)
        machines.nextFaces.push_back(allLinesWin());
    tap("autoPlay");
    // Each spins without end from the moment it is on top.
    const std::tuple<GameEnum, int, const char*> windows[] = {
        {GameEnum::Slot33, 1, "windowSL3_1"}, {GameEnum::Slot33, 2, "windowSL3_2"}, {GameEnum::S34, 1, "windowS34_1"}};
    for (const auto& [game, index, name] : windows) {
        TopManager::ShowGameByGameId(game, index);
        wait(2);
        tap(QString(name) + "/s3AutoPlay");
    }
    const char* const stretches[repeats] = {"spin1", "spin2", "spin3"};
    for (int run = 0; run < repeats; ++run)
        values.append(percentileOver(8, stretches[run]));
    bench::report({{"value", bench::median(values)}, {"floor", bench::median(floors)}});
}

} // namespace
