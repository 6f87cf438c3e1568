// The runs of a race: the server gives the order in which the dogs finish and each dog's run; a run that is missing
// or cannot be used is drawn here, so that the dogs still arrive in that order. And the stakes of one room.
#pragma once

#include "engine/random.h"
#include "network/drg.h"

#include <QMap>

#include <array>

struct RacingTimeline {
    double timeLine{}; // a share of the race's time, 0 to 1
    double position{}; // in track widths; 0 is where the winner ends
};
using RacingPath = QList<RacingTimeline>;

namespace DogRacingLogic {

constexpr int dogCount = 6;

// Six places behind the line, the winner's 0 last.
QList<double> RandomFinishPos(Random& random);
// Four or five keys in rising time, the last at time 1 on the finish position.
RacingPath RandomTimeline(Random& random, double finishPos);
// A drawn run for every dog, by dog, to the order given.
std::array<RacingPath, dogCount> CanculateDogRacingPosition(Random& random, const QList<int>& finishOrder);

// The order, if it names each dog once.
std::optional<QList<int>> finishOrderOf(const QList<int>& results);
// The server's runs where they rise in time within 0 and 1 and end in the order; drawn runs for the rest.
std::array<RacingPath, dogCount> racePaths(Random& random, const DRG5_Push& race, const QList<int>& order);

} // namespace DogRacingLogic

// The player's stakes in one room: those the server has taken, and those that wait for the next confirmation.
class DogStakes {
public:
    void add(int slotId, Money amount) { m_pending[slotId] += amount; }
    // What a confirmation sends, single slots and pair slots apart; they stay pending until the server takes them.
    QList<DrSlotBet> pendingOf(bool pairs) const;
    bool hasPending() const { return !m_pending.isEmpty(); }
    void send() { m_sent = m_pending; }
    void refused() { m_sent.clear(); }
    // What stands on each slot, as the server says.
    void standing(const SlotTableInfo& table);
    // The server took what was sent; what was added since waits on.
    void taken(const SlotTableInfo& table);
    void clear() { m_placed.clear(), m_pending.clear(), m_sent.clear(); }

    Money placedOn(int slotId) const { return m_placed.value(slotId); }
    Money pendingOn(int slotId) const { return m_pending.value(slotId); }
    Money totalPlaced() const;
    Money totalPending() const;

    // Pair slots count from here, as the server numbers them.
    static constexpr int firstPairId = 100;

private:
    QMap<int, Money> m_placed;
    QMap<int, Money> m_pending;
    QMap<int, Money> m_sent;
};

// The chip drawn on a stake: 0 below 1.000 up to 5 from 10.000.000; none for nothing.
int chipPictureOf(Money stake);
