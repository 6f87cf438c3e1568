// The player's own stakes of a round, summed by door or slot, in the order in which each was first bet on. Re-bet
// repeats the last round's; double repeats this round's.
#pragma once

#include "core/money.h"

#include <QList>

#include <utility>

class OwnBets {
public:
    using Entry = std::pair<int, Money>; // door or slot, amount

    void add(int door, Money amount)
    {
        for (Entry& entry : m_entries) {
            if (entry.first == door) {
                entry.second += amount;
                return;
            }
        }
        m_entries.append({door, amount});
    }
    // Where the server tells the new total of a door rather than the amount added.
    void set(int door, Money amount)
    {
        for (Entry& entry : m_entries) {
            if (entry.first == door) {
                entry.second = amount;
                return;
            }
        }
        m_entries.append({door, amount});
    }
    void clear() { m_entries.clear(); }
    // This round's become the last round's, and this round starts empty.
    void moveTo(OwnBets& lastRound) { lastRound.m_entries = std::exchange(m_entries, {}); }

    bool isEmpty() const { return m_entries.isEmpty(); }
    Money total() const
    {
        Money sum = 0;
        for (const Entry& entry : m_entries)
            sum += entry.second;
        return sum;
    }
    const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};
