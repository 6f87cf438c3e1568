/*
 * Keeps actions ordered by the tick they are due and runs them inside advance(), on the caller's
 * stack.
 */
#include "sandbox/timeline.h"

#include "engine/clock.h"

namespace sandbox {

void Timeline::advance(double seconds)
{
    const qint64 end = m_now + Clock::toTicks(seconds);
    while (!m_due.empty() && m_due.begin()->first <= end) {
        // Taken out before it runs, so the action may schedule others; those due by the end still
        // run in this call.
        const auto next = m_due.extract(m_due.begin());
        m_now = next.key();
        next.mapped()();
    }
    m_now = end;
}

void Timeline::leap(double seconds)
{
    const qint64 ticks = Clock::toTicks(seconds);
    std::multimap<qint64, std::function<void()>> due;
    for (auto& [at, action] : m_due)
        due.emplace(at + ticks, std::move(action));
    m_due = std::move(due);
    m_now += ticks;
}

void Timeline::after(double seconds, std::function<void()> action)
{
    m_due.emplace(m_now + Clock::toTicks(seconds), std::move(action));
}

void Timeline::every(double seconds, std::function<void()> action)
{
    after(seconds, [=, this] {
        // Scheduled again before the action runs, counting from the tick just reached, so the
        // period does not drift.
        every(seconds, action);
        action();
    });
}

} // namespace sandbox
