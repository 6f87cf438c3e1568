// The chips that lie on one door or slot and fly between it and the seats. The sprites come from a pool that every
// pile of a table shares, and go back to it when they arrive.
//
//     Pool<ChipSprite> chipPool;                          // one for the table
//     ChipPile pile{chipPool, doorArea};
//     pile.add(seat, chips::split(values, amount), values, userId, true);
//     pile.flyTo(dealerSeat);                             // the dealer collects
#pragma once

#include "core/money.h"
#include "engine/pool.h"
#include "games/common/chip_sprite.h"

class ChipPile {
public:
    static constexpr double flightTime = 0.3;
    // Chips land within this square around the centre of the area.
    static constexpr int landingSize = 80;

    ChipPile(Pool<ChipSprite>& pool, QQuickItem* area) : m_pool(pool), m_area(area) {}

    // Chips for positions in `values`, starting at `from` (the area itself when null), owned by a player.
    void add(QQuickItem* from, const QList<int>& chips, const QList<Money>& values, QQuickItem* place,
             const QString& ownerId, bool isFlown);
    // Every chip flies to the target and goes back to the pool.
    void flyTo(QQuickItem* target);
    // Every chip flies back to its place; with an owner, only his.
    void flyHome(const QString& ownerId = {});
    // A copy of each chip, for the same place, flies in from `from`: the winners are paid as much again.
    void payFrom(QQuickItem* from, const QString& ownerId);
    // From now on every chip belongs to that place.
    void giveAllTo(QQuickItem* place);
    // At once, with no flight.
    void clear();

    int size() const { return int(m_chips.size()); }
    const QList<QPointer<ChipSprite>>& chips() const { return m_chips; }

private:
    ChipSprite* spawn(Money value, QQuickItem* from, QQuickItem* place, const QString& ownerId);
    void land(ChipSprite* chip, bool isFlown);
    void fly(ChipSprite* chip, QQuickItem* target);

    Pool<ChipSprite>& m_pool;
    QPointer<QQuickItem> m_area;
    QList<QPointer<ChipSprite>> m_chips;
};
