// The chips that lie on one door or slot and fly between it and the seats. The sprites come from a pool that every
// pile of a table shares, and go back to it when they arrive.
//
//     ChipFlights flights{this};                          // one for the table
//     ChipPile pile{flights, doorArea};
//     pile.add(seat, chips::split(values, amount), values, userId, true);
//     pile.flyTo(dealerSeat);                             // the dealer collects
#pragma once

#include "core/money.h"
#include "games/common/chip_flights.h"

#include <algorithm>

class ChipPile {
public:
    static constexpr double flightTime = 0.3;
    // Chips land within a square of this side around the centre of the area, unless the pile is given another.
    static constexpr int landingSize = 80;

    ChipPile(ChipFlights& flights, QQuickItem* area, int spread = landingSize)
        : m_flights(flights), m_area(area), m_spread(std::max(spread, 1))
    {
    }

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
    // At once, with no flight; queued work for the pile is dropped.
    void clear();

    int size() const { return int(m_chips.size()); }
    const QList<QPointer<ChipSprite>>& chips() const { return m_chips; }

private:
    struct Flight {
        QPointer<ChipSprite> chip;
        QPointF from;
        QPointF to;
    };

    ChipSprite* spawn(Money value, QQuickItem* place, const QString& ownerId);
    QPointF landing() const;
    Flight away(ChipSprite* chip, QQuickItem* target, QHash<QQuickItem*, QPointF>& places) const;
    // One tween for each frame's share of a group, since hundreds of chips may fly at once.
    void launch(QList<Flight> flights, bool isReturned);
    void start(const QList<Flight>& flights, bool isReturned, int serial);
    // Work for this pile that a later clear() drops.
    void schedule(int chips, std::function<void()> work);

    ChipFlights& m_flights;
    QPointer<QQuickItem> m_area;
    int m_spread;
    QList<QPointer<ChipSprite>> m_chips;
    QList<Tween> m_tweens;
    int m_serial = 0;
    int m_generation = 0;
};
