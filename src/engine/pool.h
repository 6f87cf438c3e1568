// Reuses nodes of one layout that come and go often: chips, rows, flying labels.
#pragma once

#include "engine/layouts.h"

#include <functional>
#include <vector>

class PoolBase {
public:
    // Hides the node, unless the pool keeps its idle nodes shown, and undoes what tweens did to it. The owner's own
    // state is for the next spawn to set.
    void despawn(QQuickItem* item);
    void despawnAll();
    int spawnedCount() const;
    // Makes idle nodes in the parent until the pool holds that many, spawned or idle: making one is far dearer than
    // taking one back, and is better done while nothing moves than in the frame that first needs it.
    void reserve(QQuickItem* parent, int count);
    // Spawns leave their nodes where they are among their siblings, for an owner that stacks them by z itself:
    // bringing one to the front tells every sibling behind it that the order changed.
    void stackByZ() { m_toFront = false; }
    // For nodes that can show nothing while they stay shown, such as a net after its last frame: their idle ones stay
    // shown, so that neither a spawn nor a despawn tells their trees that they were shown or hidden. Each despawn, once
    // it has put the node's scale, opacity and turn back, and each node made ahead, has `blank`, where there is one,
    // make its node show nothing; a spawn leaves its showing to the owner.
    void keepIdleShown(std::function<void(QQuickItem*)> blank = {})
    {
        m_hidesIdle = false;
        m_blank = std::move(blank);
    }
    // For nodes whose scale, opacity and turn nothing follows, such as the sprites of a busy scene: a despawn puts
    // them back past Qt's setters (see moveUnfollowed()), which would announce each change to nobody.
    void putsBackUnfollowed() { m_unfollowed = true; }

protected:
    PoolBase(QString layout, const QMetaObject& type) : m_layout(std::move(layout)), m_type(type) {}
    QQuickItem* spawnItem(QQuickItem* parent);
    // Makes the last idle node that `alike` accepts the next to be spawned; failing that, the one that has been idle
    // the longest, which the spawns to come are the least likely to want as it is (the nodes made ahead first).
    template <class Alike>
    void preferIdle(Alike&& alike)
    {
        for (qsizetype i = m_idle.size() - 1; i >= 0; --i)
            if (alike(m_idle.at(i).data())) {
                if (i != m_idle.size() - 1)
                    m_idle.move(i, m_idle.size() - 1);
                return;
            }
        while (!m_idle.isEmpty() && m_idle.first().isNull())
            m_idle.removeFirst();
        if (m_idle.size() > 1)
            m_idle.move(0, m_idle.size() - 1);
    }

    QList<QPointer<QQuickItem>> m_spawned;

private:
    QString m_layout;
    const QMetaObject& m_type;
    QList<QPointer<QQuickItem>> m_idle;
    bool m_unfollowed = false;
    bool m_toFront = true;
    bool m_hidesIdle = true;
    std::function<void(QQuickItem*)> m_blank;
};

// The nodes belong to the parent that they were last spawned into.
template <class T>
class Pool : public PoolBase {
public:
    explicit Pool(QString layout = T::staticMetaObject.className()) : PoolBase(std::move(layout), T::staticMetaObject)
    {
    }

    // An active node, last among its siblings unless the pool is stacked by z.
    T* spawn(QQuickItem* parent) { return static_cast<T*>(spawnItem(parent)); }

    // See PoolBase::keepIdleShown(), with each node given as a T.
    void keepIdleShown(std::function<void(T*)> blank)
    {
        PoolBase::keepIdleShown([blank = std::move(blank)](QQuickItem* item) { blank(static_cast<T*>(item)); });
    }
    using PoolBase::keepIdleShown;

    // The same, of the idle nodes preferring the last that `alike` accepts: one that a like spawn left as it is needed.
    template <class Alike>
    T* spawnLike(QQuickItem* parent, Alike&& alike)
    {
        preferIdle([&alike](QQuickItem* item) { return isSpawnedAlive(item) && alike(*static_cast<const T*>(item)); });
        return spawn(parent);
    }

    // The oldest first.
    QList<T*> spawned() const
    {
        QList<T*> items;
        items.reserve(m_spawned.size());
        spawnedInto(items);
        return items;
    }

    // The same, into a list that the caller keeps, so that what asks at every step allocates nothing.
    template <class List>
    void spawnedInto(List& items) const
    {
        items.clear();
        for (QQuickItem* item : m_spawned) {
            if (isSpawnedAlive(item))
                items.push_back(static_cast<T*>(item));
        }
    }

private:
    // The pool made each of them a T, so a node need not be asked what it is.
    static bool isSpawnedAlive(const QQuickItem* item)
    {
        if constexpr (requires(const T* node) { node->isDestroyed(); })
            return item && !static_cast<const T*>(item)->isDestroyed();
        else
            return isAlive(item);
    }
};
