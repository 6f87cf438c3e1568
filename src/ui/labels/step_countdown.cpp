/*
 * Turns the two times of a step into an end on the clock, and fires the seconds left until the
 * clock reaches it.
 */
#include "ui/labels/step_countdown.h"

#include "engine/clock.h"

namespace {

constexpr double tickInterval = 0.05;
constexpr double instant = 1e-4; // a second that has just begun is no longer whole

qint64 wholeSeconds(qint64 milliseconds)
{
    constexpr qint64 day = 86'400;
    return std::clamp<qint64>(milliseconds / 1000, 0, day);
}

} // namespace

void StepCountdown::restart(const TXMStep& step)
{
    stop();
    // Each time is cut to whole seconds before the subtraction: 15900 and 3200 ms give 15 - 3 = 12
    // s.
    m_routine.start(count(Clock::Instance().time() + double(wholeSeconds(step.time) - wholeSeconds(step.currentTime))));
}

Routine StepCountdown::count(double endTime)
{
    while (Clock::Instance().time() < endTime) {
        // A fresh 12 s becomes 11.9999 and fires 11; within the last second it fires 0.
        onTick.fire(int(endTime - Clock::Instance().time() - instant));
        co_await seconds(tickInterval);
    }
}
