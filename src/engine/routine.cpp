#include "engine/routine.h"

#include "engine/clock.h"

namespace {

// Routines that are running, one inside another where one runs a loop of events.
int runningRoutines = 0;

} // namespace

// A started routine together with the routines that it is waiting in.
struct RoutineRun final : Clock::Task, std::enable_shared_from_this<RoutineRun> {
    std::optional<Routine> outermost;
    std::coroutine_handle<> innermost;
    std::function<bool()> isWaitOver;
    qint64 waitingSinceFrame = 0;
    // Tells one wait from the next, so that a late wake-up leaves a later wait alone.
    quint64 waits = 0;
    quint64 wokenWait = 0;
    bool isOnStack = false;
    bool isOver = false;

    void resume()
    {
        isOnStack = true;
        ++runningRoutines;
        innermost.resume();
        --runningRoutines;
        isOnStack = false;
        if (isOver)
            stop();
    }

    void stop()
    {
        isOver = true;
        if (!isOnStack) {
            isWaitOver = nullptr;
            outermost.reset();
        }
    }

    bool step() override
    {
        if (!isOver && waitingSinceFrame < Clock::Instance().frameCount() && isWaitOver())
            resume();
        return !isOver;
    }

    void wake() override
    {
        if (!isOver && runningRoutines == 0 && wokenWait == waits && isWaitOver())
            resume();
    }
};

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller)
{
    RoutineRun* run = caller.promise().run;
    m_handle.promise().run = run;
    m_handle.promise().caller = caller;
    return run->isOver ? std::noop_coroutine() : std::coroutine_handle<>(m_handle);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept
{
    promise_type& promise = finished.promise();
    if (promise.caller && !promise.run->isOver)
        return promise.caller;
    promise.run->isOver = true;
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Handle routine)
{
    RoutineRun* run = routine.promise().run;
    run->innermost = routine;
    run->isWaitOver = std::move(m_isOver);
    run->waitingSinceFrame = Clock::Instance().frameCount();
    ++run->waits;
}

std::function<void()> wakerOf(Routine::Handle routine)
{
    RoutineRun* run = routine.promise().run;
    return [weakRun = run->weak_from_this(), wait = run->waits] {
        const std::shared_ptr<RoutineRun> woken = weakRun.lock();
        if (!woken || woken->waits != wait)
            return;
        woken->wokenWait = wait;
        Clock::Instance().wakeBeforeNextFrame(woken);
    };
}

Wait nextFrame()
{
    return Wait([] { return true; });
}

Wait seconds(double duration)
{
    const Clock::Ticks due = Clock::Instance().ticks() + Clock::toTicks(duration);
    return Wait([due] { return Clock::Instance().ticks() >= due; });
}

Wait until(std::function<bool()> condition, double interval)
{
    const bool holdsNow = condition();
    const Clock::Ticks period = Clock::toTicks(interval);
    // Tested every frame, the condition is the wait: a poll around it would be one more call and one more allocation
    // to read at each frame, for a due time that is always past.
    if (period == 0)
        return Wait(std::move(condition), holdsNow);
    auto poll = [condition = std::move(condition), period, due = Clock::Instance().ticks() + period]() mutable {
        if (Clock::Instance().ticks() < due)
            return false;
        due = Clock::Instance().ticks() + period;
        return condition();
    };
    return Wait(std::move(poll), holdsNow);
}

bool RoutineHandle::isRunning() const
{
    const auto run = m_run.lock();
    return run && !run->isOver;
}

void RoutineHandle::stop()
{
    if (const auto run = m_run.lock())
        run->stop();
}

RoutineHandle RoutineScope::start(Routine routine)
{
    const auto run = std::make_shared<RoutineRun>();
    routine.m_handle.promise().run = run.get();
    run->innermost = routine.m_handle;
    run->outermost.emplace(std::move(routine));

    const RoutineHandle handle(run);
    std::erase_if(m_routines, [](const RoutineHandle& other) { return !other.isRunning(); });
    m_routines.push_back(handle);
    Clock::Instance().addRoutine(run);
    run->resume(); // may destroy this scope
    return handle;
}

void RoutineScope::stopAll()
{
    for (RoutineHandle& routine : std::exchange(m_routines, {}))
        routine.stop();
}

Routine delayed(double delay, Action action)
{
    co_await seconds(delay);
    runIfSet(action);
}
