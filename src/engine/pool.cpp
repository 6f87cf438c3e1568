/*
 * Moves items between a spawned and an idle list instead of making and deleting them each time. A
 * spawn takes the last living idle item or creates one; a despawn resets tweens, offset, scale,
 * opacity and turn before the item joins the end of the idle list. Both lists hold QPointers, so
 * items deleted elsewhere read as null and are passed over.
 */
#include "engine/pool.h"

QQuickItem* PoolBase::spawnItem(QQuickItem* parent)
{
    QQuickItem* item = nullptr;
    while (!isAlive(item) && !m_idle.isEmpty())
        item = m_idle.takeLast();
    if (isAlive(item)) {
        item->setParent(parent);
        item->setParentItem(parent);
        if (m_toFront)
            bringToFront(item);
    } else {
        item = layouts::create(m_layout, m_type, parent, {});
    }
    m_spawned.append(item);
    if (m_hidesIdle)
        item->setVisible(true);
    return item;
}

void PoolBase::reserve(QQuickItem* parent, int count)
{
    m_idle.removeAll(nullptr);
    for (qsizetype held = m_idle.size() + spawnedCount(); held < count; ++held) {
        QQuickItem* item = layouts::create(m_layout, m_type, parent, {});
        if (m_hidesIdle)
            item->setVisible(false);
        else if (m_blank)
            m_blank(item);
        // Put at the front, while spawns take from the back, so items already used go out again
        // before fresh ones.
        m_idle.prepend(item);
    }
}

void PoolBase::despawn(QQuickItem* item)
{
    // The removal doubles as a check: an item that is foreign or already despawned is left
    // untouched, and so cannot become idle twice.
    if (!item || !m_spawned.removeOne(item))
        return;
    if (m_hidesIdle)
        item->setVisible(false);
    tween::killTree(item);
    if (tween::timeScale(item) != 1 || tween::isPaused(item)) {
        tween::setTimeScale(item, 1);
        tween::setPaused(item, false);
    }
    // Most that the sea places by their own positions have no offset, and setting one tells the item's transform.
    if (!offsetOf(item).isNull())
        setOffset(item, {});
    if (m_unfollowed) {
        scaleUnfollowed(item, 1);
        fadeUnfollowed(item, 1);
        turnUnfollowed(item, 0);
    } else {
        item->setScale(1);
        item->setOpacity(1);
        item->setRotation(0);
    }
    // Last, so that a blank may fade or scale what it shows to nothing.
    if (!m_hidesIdle && m_blank)
        m_blank(item);
    m_idle.append(item);
}

void PoolBase::despawnAll()
{
    m_spawned.removeAll(nullptr);
    // Loops over a copy, as despawn() removes from m_spawned.
    for (const QPointer<QQuickItem>& item : QList(m_spawned))
        despawn(item);
}

int PoolBase::spawnedCount() const
{
    return int(std::ranges::count_if(m_spawned, [](const QQuickItem* item) { return isAlive(item); }));
}
