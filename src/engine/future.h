// A value that arrives later, for a routine to wait on: `const auto reply = co_await Http::get(url);`.
#pragma once

#include "engine/routine.h"

#include <optional>

// Copies share the value: the producer keeps one and resolves it. The waiting routine goes on in the next frame.
template <class T>
class [[nodiscard]] Future {
public:
    void resolve(T value) const
    {
        if (!isReady())
            m_value->emplace(std::move(value));
    }

    bool isReady() const { return m_value->has_value(); }
    const T& value() const { return **m_value; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const
    {
        Wait([value = m_value] { return value->has_value(); }).await_suspend(routine);
    }
    T await_resume() const { return value(); }

private:
    std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};
