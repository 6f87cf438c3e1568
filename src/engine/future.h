// A value that arrives later, for a routine to wait on: `const auto reply = co_await Http::get(url);`.
#pragma once

#include "engine/routine.h"

#include <functional>
#include <optional>
#include <vector>

// Copies share the value: the producer keeps one and resolves it. The waiting routine goes on as soon as the value is
// there, between frames: a chain of replies from outside would otherwise wait for a frame at each link.
template <class T>
class [[nodiscard]] Future {
public:
    void resolve(T value) const
    {
        if (isReady())
            return;
        m_state->value.emplace(std::move(value));
        for (const std::function<void()>& wake : std::exchange(m_state->wakers, {}))
            wake();
    }

    bool isReady() const { return m_state->value.has_value(); }
    const T& value() const { return *m_state->value; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const
    {
        Wait([state = m_state] { return state->value.has_value(); }).await_suspend(routine);
        std::function<void()> wake = wakerOf(routine);
        if (isReady())
            wake();
        else
            m_state->wakers.push_back(std::move(wake));
    }
    T await_resume() const { return value(); }

private:
    struct State {
        std::optional<T> value;
        std::vector<std::function<void()>> wakers;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
