// Whether an object may still be called, and how a callback is tied to its owner.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <type_traits>

using Action = std::function<void()>;

// False for null and for a node that is destroyed but not yet deleted.
bool isAlive(const QObject* object);

// Runs a callback that may be absent. It runs on a copy, so it may replace the variable that held it.
inline void runIfSet(Action action)
{
    if (action)
        action();
}

// Lets every "owner, callback" pair take either a member function of the owner or any callable.
template <class Owner, class Callback>
auto bindTo([[maybe_unused]] Owner* owner, Callback callback)
{
    if constexpr (std::is_member_function_pointer_v<Callback>)
        return [owner, callback](auto&&... arguments) { (owner->*callback)(arguments...); };
    else
        return callback;
}

// A callback that is kept by somebody who may outlive its owner, written `{this, &View::onDone}` or `{this, [...]}`.
// Calling it does nothing once the owner is gone, or when it is empty.
template <class... Arguments>
class OwnedCallback {
public:
    OwnedCallback() = default;
    template <class Owner, class Callback>
    OwnedCallback(Owner* owner, Callback callback) : m_owner(owner), m_callback(bindTo(owner, std::move(callback)))
    {
    }

    explicit operator bool() const { return m_callback && isAlive(m_owner); }
    void operator()(const Arguments&... arguments) const
    {
        if (const auto callback = m_callback; *this)
            callback(arguments...);
    }

private:
    QPointer<QObject> m_owner;
    std::function<void(const Arguments&...)> m_callback;
};
