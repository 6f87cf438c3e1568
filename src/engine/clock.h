// The one clock that drives fixed steps, frames, routines and tweens. The frame loop or a test advances it.
#pragma once

#include "engine/event.h"
#include "engine/singleton.h"

#include <QDateTime>

class Clock : public Singleton<Clock> {
public:
    // Whole microseconds, so that a one-second wait is due after exactly forty frames.
    using Ticks = qint64;
    static constexpr int framesPerSecond = 40;
    static constexpr double frameSeconds = 1.0 / framesPerSecond;
    static constexpr double fixedStepSeconds = 0.02;

    // Something that goes on from frame to frame until step() returns false.
    struct Task {
        virtual ~Task() = default;
        virtual bool step() = 0;
        // Asks for what its step reads, a few tasks before it steps: the drawing between frames has pushed that out of
        // the caches, and asked for ahead it comes back while the tasks before it step. First what the task itself
        // points to, then, a little later, what that points to in turn.
        virtual void readAhead() const {}
        virtual void readFurtherAhead() const {}
        // Goes on between frames, if what it waits for has come; see wakeBeforeNextFrame.
        virtual void wake() {}
    };

    // Clamped, so that a wild duration from outside cannot overflow the clock.
    static Ticks toTicks(double seconds);

    // Runs one frame: due starts, the fixed steps that fit, the frame callbacks, tweens, routines, then deletions.
    void advance(double seconds = frameSeconds);

    Ticks ticks() const { return m_now; }
    // Inside a fixed step: whether it is the frame's last, so that what only needs to be seen is set once a frame.
    bool isLastFixedStep() const { return m_lastFixedStep + toTicks(fixedStepSeconds) > m_now; }
    // Also counts the time for which the app was suspended.
    Ticks realTicks() const { return m_now + m_suspended; }
    void addSuspension(double seconds) { m_suspended += toTicks(seconds); }
    double time() const { return double(m_now) / 1e6; }
    qint64 frameCount() const { return m_frame; }

    // The calendar time. It follows the system's clock until a test pins it, and this clock from then on.
    QDateTime dateTime() const;
    void setDateTime(const QDateTime& now);

    void addTween(std::shared_ptr<Task> tween) { m_tweens.push_back(std::move(tween)); }
    void addRoutine(std::shared_ptr<Task> routine) { m_routines.push_back(std::move(routine)); }
    const std::vector<std::shared_ptr<Task>>& tweens() const { return m_tweens; }
    void beforeNextFrame(Action action) { m_starts.push_back(std::move(action)); }
    // For what a task waits on that comes from outside the clock, such as a web reply: a chain of them would otherwise
    // wait for a frame at each link. One queued call, once the current event is handled, wakes every task woken so far,
    // so that no task goes on inside another's stack. A task that a frame has stepped meanwhile tells for itself.
    void wakeBeforeNextFrame(std::weak_ptr<Task> task);
    void deleteAfterFrame(QObject* object) { m_doomed.emplace_back(object); }

    Event<> onFixedStep;
    Event<double> onFrame; // the seconds since the last frame

private:
    void wakeWoken();

    Ticks m_now = 0;
    Ticks m_suspended = 0;
    Ticks m_lastFixedStep = 0;
    qint64 m_frame = 0;
    QDateTime m_pinnedStart;
    std::vector<Action> m_starts;
    std::vector<std::shared_ptr<Task>> m_tweens;
    std::vector<std::shared_ptr<Task>> m_routines;
    std::vector<QPointer<QObject>> m_doomed;
    std::vector<std::weak_ptr<Task>> m_woken;
    // Receives the queued wake-up, which goes with the clock.
    QObject m_wakeUps;
};
