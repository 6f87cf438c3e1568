// An ordered list of callbacks, each of which lasts as long as its owner.
#pragma once

#include "engine/lifetime.h"

#include <QPointer>

#include <memory>
#include <vector>

// The part of Event that does not depend on the argument types.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    // Names one listener, as add() gave it, so that it can leave alone while its owner's others stay.
    using Key = const void*;

    void remove(const QObject* owner);
    void removeListener(Key listener);
    void clear();
    bool has(const QObject* owner) const;
    bool isEmpty() const;

protected:
    Key append(QObject* owner, std::shared_ptr<void> callback);
    void forEach(const std::function<void(void*)>& call) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Listeners may join, leave or destroy the event's holder during a delivery; one that joins is reached by it.
template <class... Arguments>
class Event : public ListenerList {
public:
    using Callback = std::function<void(const Arguments&...)>;

    template <class Owner, class Listener>
    Key add(Owner* owner, Listener listener)
    {
        return append(owner, std::make_shared<Callback>(bindTo(owner, std::move(listener))));
    }

    void fire(const Arguments&... arguments) const
    {
        forEach([&](void* callback) { (*static_cast<Callback*>(callback))(arguments...); });
    }
};
