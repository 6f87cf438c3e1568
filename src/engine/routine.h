// Routines: coroutines that wait on the clock and end with their owner.
//
//     Routine View::reveal(Round round)      // arguments by value; never a capturing lambda
//     {
//         co_await rollDice(round.dice);     // another routine, a Tween, a Future, or one of the waits below
//         co_await seconds(1);
//     }
//     start(reveal(round));
//
// GCC 12 mishandles a lambda or braced temporary that owns memory inside a co_await expression. Name it first.
#pragma once

#include "engine/lifetime.h"

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

struct RoutineRun;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class RoutineScope;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// Suspends a routine until the first later frame in which the condition holds.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, bool skip = false) : m_isOver(std::move(isOver)), m_skip(skip) {}

    bool await_ready() const { return m_skip; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    std::function<bool()> m_isOver;
    bool m_skip;
};

// Lets what a routine waits for, when it comes from outside the clock, have it go on before the next frame. The call
// may be made on the main thread at any time, also from inside a routine: the routine goes on once the current event is
// handled, if it still waits in the same wait and that wait is over by then.
std::function<void()> wakerOf(Routine::Handle routine);

Wait nextFrame();
Wait seconds(double duration);
// Goes straight on if the condition holds; otherwise tests it every frame, or every interval seconds.
Wait until(std::function<bool()> condition, double interval = 0);

// Refers to a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool isRunning() const;
    // A routine that stops itself runs on to its next co_await.
    void stop();

private:
    friend class RoutineScope;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}
    std::weak_ptr<RoutineRun> m_run;
};

// Owns routines and stops them when it goes. Every Node has one.
class RoutineScope {
public:
    RoutineScope() = default;
    RoutineScope(const RoutineScope&) = delete;
    RoutineScope& operator=(const RoutineScope&) = delete;
    ~RoutineScope() { stopAll(); }

    // Runs the routine at once, up to its first wait.
    RoutineHandle start(Routine routine);
    void stopAll();

private:
    std::vector<RoutineHandle> m_routines;
};

// The routine "wait, then call".
Routine delayed(double delay, Action action);
