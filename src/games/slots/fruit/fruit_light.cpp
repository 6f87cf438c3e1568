/*
 * Turns one spin into a list of step times and walks a light along the ring at those times.
 * runLight works out the number of steps and the sound cues, then hands both to runLightSteps,
 * which waits on the clock and lights one cell for each step.
 */
#include "games/slots/fruit/fruit_light.h"

#include "engine/clock.h"

Routine runLight(const Refs<MariSlotsItemView>* ring, int from, int target, int turns, fruit::SpinTiming timing,
                 const FruitSound* sound, int result)
{
    const int cells = ring->size();
    if (cells == 0)
        co_return;
    // The remainder of a negative number is negative in C++, so the target is brought into the
    // ring first: -1 on 24 cells becomes 23.
    const int steps = fruit::spinSteps(from, ((target % cells) + cells) % cells, cells, turns);
    const int fullSpeed = timing.startSteps();
    const int slowDown = steps - timing.stepToStop;
    if (sound)
        sound->Spin("SpinStart" + QString::number(((result % 8) + 8) % 8));
    const auto sounds = [sound, fullSpeed, slowDown](int step) {
        if (sound && step == fullSpeed)
            sound->Spin("SpinLoop");
        if (sound && step == slowDown) {
            sound->StopSpinSound();
            sound->Spin("SpinStop");
        }
    };
    co_await runLightSteps(ring, from, fruit::spinTimes(steps, timing), timing.lifeTime, timing.fadeTime, sounds);
}

Routine runLightSteps(const Refs<MariSlotsItemView>* ring, int from, QList<double> times, double lifeTime,
                      double fadeTime, std::function<void(int step)> onStep)
{
    const int cells = ring->size();
    if (cells == 0)
        co_return;
    const double began = Clock::Instance().time();
    int counter = from;
    for (int step = 0; step < times.size(); ++step) {
        const double due = began + times[step];
        if (Clock::Instance().time() < due) {
            Wait reached = until([due] { return Clock::Instance().time() >= due - 1e-9; });
            co_await reached;
        }
        if (onStep)
            onStep(step);
        ++counter;
        // The counter has already moved on, so the first cell lit is the one after from: starting
        // at 3, step 0 lights cell 4.
        MariSlotsItemView* cell = (*ring)[counter % cells];
        if (step == times.size() - 1)
            cell->LoopSelectItem(fadeTime);
        else
            cell->SelectItem(lifeTime, fadeTime, false);
    }
}
