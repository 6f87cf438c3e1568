#include "engine/clock.h"

#include <cmath>

namespace {

// Tasks that a step adds wait for the next frame. Only this loop takes a task off the list, so the list keeps each one
// alive through its step, even when a task added meanwhile moves the list: the task is held by its address alone,
// which spares a count taken and given back for each task at every frame.
void stepAll(std::vector<std::shared_ptr<Clock::Task>>& tasks)
{
    // The tasks, each its own allocation, are asked for the furthest ahead; what they point to next; and what that
    // points to last, by which time each has come back.
    constexpr std::size_t taskAhead = 6;
    constexpr std::size_t pointedAhead = 4;
    constexpr std::size_t furtherAhead = 2;
    const std::size_t count = tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + taskAhead < count)
            __builtin_prefetch(tasks[i + taskAhead].get());
        if (i + pointedAhead < count)
            tasks[i + pointedAhead]->readAhead();
        if (i + furtherAhead < count)
            tasks[i + furtherAhead]->readFurtherAhead();
        if (!tasks[i]->step())
            tasks[i].reset();
    }
    std::erase(tasks, nullptr);
}

} // namespace

Clock::Ticks Clock::toTicks(double seconds)
{
    constexpr double century = 100 * 365 * 86400.0;
    return seconds > 0 ? std::llround(std::min(seconds, century) * 1e6) : 0;
}

void Clock::advance(double seconds)
{
    m_now += toTicks(seconds);
    ++m_frame;

    while (!m_starts.empty()) {
        for (const Action& start : std::exchange(m_starts, {}))
            start();
    }
    for (const Ticks step = toTicks(fixedStepSeconds); m_lastFixedStep + step <= m_now;) {
        m_lastFixedStep += step;
        onFixedStep.fire();
    }
    onFrame.fire(seconds);
    stepAll(m_tweens);
    stepAll(m_routines);
    for (const QPointer<QObject>& object : std::exchange(m_doomed, {}))
        delete object.data();
}

void Clock::wakeBeforeNextFrame(std::weak_ptr<Task> task)
{
    m_woken.push_back(std::move(task));
    if (m_woken.size() == 1)
        QMetaObject::invokeMethod(
            &m_wakeUps, [this] { wakeWoken(); }, Qt::QueuedConnection);
}

void Clock::wakeWoken()
{
    // Those that these wake go on in a call of their own.
    for (const std::weak_ptr<Task>& woken : std::exchange(m_woken, {})) {
        if (const std::shared_ptr<Task> task = woken.lock())
            task->wake();
    }
}

QDateTime Clock::dateTime() const
{
    return m_pinnedStart.isValid() ? m_pinnedStart.addMSecs(m_now / 1000) : QDateTime::currentDateTime();
}

void Clock::setDateTime(const QDateTime& now)
{
    m_pinnedStart = now.addMSecs(-m_now / 1000);
}
