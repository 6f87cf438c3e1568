#include "engine/event.h"

#include "engine/node.h"

#include <algorithm>

struct ListenerList::State {
    struct Listener {
        QPointer<QObject> owner;
        std::shared_ptr<void> callback;
        // The owner as a node, or null: asked once as it joins, since a delivery asks each listener whether its owner
        // lives, and the clock's lists are delivered to many nodes at every frame.
        const Node* node = nullptr;

        bool isAlive() const { return owner && !(node && node->isDestroyed()); }
    };
    std::vector<Listener> listeners;
    int deliveries = 0;
    std::size_t keptSize = 0; // after the last sweep

    // A running delivery walks by index, so entries only go while there is none.
    void dropDead()
    {
        if (deliveries != 0)
            return;
        std::erase_if(listeners, [](const Listener& listener) { return !listener.isAlive(); });
        keptSize = listeners.size();
    }
};

ListenerList::Key ListenerList::append(QObject* owner, std::shared_ptr<void> callback)
{
    if (!m_state)
        m_state = std::make_shared<State>();
    // A list that thousands of pictures join would be swept whole at each join. Sweeping once it has doubled since
    // the last sweep keeps joining cheap; the dead are skipped until then.
    constexpr std::size_t leastSwept = 16;
    if (m_state->listeners.size() >= std::max(2 * m_state->keptSize, leastSwept))
        m_state->dropDead();
    const Key key = callback.get();
    m_state->listeners.push_back({owner, std::move(callback), qobject_cast<const Node*>(owner)});
    return key;
}

void ListenerList::remove(const QObject* owner)
{
    if (!m_state)
        return;
    for (auto& listener : m_state->listeners) {
        if (listener.owner == owner)
            listener.owner.clear();
    }
    m_state->dropDead();
}

void ListenerList::removeListener(Key listener)
{
    if (!m_state)
        return;
    const auto found = std::ranges::find(m_state->listeners, listener,
                                         [](const State::Listener& each) -> Key { return each.callback.get(); });
    if (found == m_state->listeners.end())
        return;
    found->owner.clear();
    m_state->dropDead();
}

void ListenerList::clear()
{
    if (!m_state)
        return;
    for (auto& listener : m_state->listeners)
        listener.owner.clear();
    m_state->dropDead();
}

bool ListenerList::has(const QObject* owner) const
{
    return m_state && std::ranges::any_of(m_state->listeners, [&](auto& listener) { return listener.owner == owner; });
}

bool ListenerList::isEmpty() const
{
    return !m_state || std::ranges::none_of(m_state->listeners, &State::Listener::isAlive);
}

void ListenerList::forEach(const std::function<void(void*)>& call) const
{
    const std::shared_ptr<State> state = m_state;
    if (!state)
        return;
    ++state->deliveries;
    // The dead are skipped as they are met, and swept only once some have been: most deliveries meet none, and a
    // sweep reads every listener's owner again.
    bool metDead = false;
    for (std::size_t i = 0; i < state->listeners.size(); ++i) {
        if (const State::Listener& listener = state->listeners[i]; listener.isAlive())
            call(listener.callback.get());
        else
            metDead = true;
    }
    --state->deliveries;
    if (metDead)
        state->dropDead();
}
