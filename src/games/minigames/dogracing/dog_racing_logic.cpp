/*
 * Works out the six runs of a race and keeps the books on one room's stakes. racePaths indexes by
 * the finishing order unchecked, so the order has to pass finishOrderOf first; it then keeps the
 * server's runs that pass its checks and takes the others from a full set of drawn ones. In
 * DogStakes an amount waits in m_pending, is copied to m_sent while a confirmation is under way,
 * and shows up in m_placed only when the server's table reports it.
 */
#include "games/minigames/dogracing/dog_racing_logic.h"

#include <algorithm>

namespace DogRacingLogic {

QList<double> RandomFinishPos(Random& random)
{
    QList<double> positions{0};
    for (int i = 1; i < dogCount; ++i)
        positions.append(random.real(-1.2, -0.1));
    std::ranges::sort(positions);
    return positions;
}

RacingPath RandomTimeline(Random& random, double finishPos)
{
    RacingPath path{{random.real(0.1, 0.15), random.real(-0.75, -0.5)}};
    // Two or three keys lie between the start and the finish. The time ranges of successive keys
    // do not overlap (0.1 to 0.15, 0.2 to 0.4, 0.6 to 0.85, then 1), so the times rise without
    // sorting.
    if (random.between(2, 3) == 2) {
        path.append({random.real(0.2, 0.4), random.real(-0.75, 0.25)});
        path.append({random.real(0.6, 0.85), random.real(-0.75, 0.5)});
    } else {
        path.append({random.real(0.2, 0.3), random.real(-0.75, 0.25)});
        path.append({random.real(0.45, 0.6), random.real(-0.75, 0.5)});
        path.append({random.real(0.7, 0.85), random.real(-0.75, 0.5)});
    }
    path.append({1, finishPos});
    return path;
}

std::array<RacingPath, dogCount> CanculateDogRacingPosition(Random& random, const QList<int>& finishOrder)
{
    const QList<double> finish = RandomFinishPos(random);
    std::array<RacingPath, dogCount> paths;
    // The finish places are sorted from the back of the field forward: place 0 takes finish[5],
    // the winner's 0, and place 5 takes finish[0].
    for (int place = 0; place < finishOrder.size() && place < dogCount; ++place)
        paths[size_t(finishOrder[place])] = RandomTimeline(random, finish[dogCount - 1 - place]);
    return paths;
}

std::optional<QList<int>> finishOrderOf(const QList<int>& results)
{
    // Comparing a sorted copy with 0 to 5 catches a missing, repeated or unknown dog at once: 0,
    // 1, 2, 3, 4, 4 fails. The caller gets the unsorted list back.
    QList<int> sorted = results;
    std::ranges::sort(sorted);
    if (sorted != QList<int>{0, 1, 2, 3, 4, 5})
        return std::nullopt;
    return results;
}

namespace {

// One bad key rejects the whole run. Times must rise strictly from above 0 and end at exactly 1,
// because the view turns the gaps between them into tween durations that add up to the race.
std::optional<RacingPath> usable(const TimeLine* run)
{
    if (!run || run->dogsPosition.isEmpty())
        return std::nullopt;
    RacingPath path;
    double last = 0;
    for (const DogsPosition& key : run->dogsPosition) {
        const bool fits =
            key.timeLine > last && key.timeLine <= 1 && std::isfinite(key.position) && std::abs(key.position) <= 3;
        if (!fits)
            return std::nullopt;
        path.append({key.timeLine, key.position});
        last = key.timeLine;
    }
    if (path.last().timeLine != 1)
        return std::nullopt;
    return path;
}

} // namespace

std::array<RacingPath, dogCount> racePaths(Random& random, const DRG5_Push& race, const QList<int>& order)
{
    std::array<RacingPath, dogCount> paths;
    std::array<bool, dogCount> isDrawn{};
    for (int dog = 0; dog < dogCount; ++dog) {
        const std::optional<RacingPath> path = usable(dog < race.timeLine.size() ? &race.timeLine[dog] : nullptr);
        paths[size_t(dog)] = path.value_or(RacingPath{});
        isDrawn[size_t(dog)] = !path;
    }
    // Each dog ends behind the one before it, or the order would not hold at the line.
    for (int place = 1; place < order.size(); ++place) {
        const RacingPath& ahead = paths[size_t(order[place - 1])];
        RacingPath& behind = paths[size_t(order[place])];
        // A run refused by usable is empty but already marked, so testing isDrawn first keeps
        // last() off an empty list.
        if (!isDrawn[size_t(order[place])] && !ahead.isEmpty() && behind.last().position >= ahead.last().position)
            isDrawn[size_t(order[place])] = true;
    }
    if (!isDrawn[size_t(order[0])] && paths[size_t(order[0])].last().position != 0)
        isDrawn[size_t(order[0])] = true;
    const std::array<RacingPath, dogCount> drawn = CanculateDogRacingPosition(random, order);
    for (int place = 0; place < order.size(); ++place) {
        const size_t dog = size_t(order[place]);
        if (!isDrawn[dog])
            continue;
        // To the place between the neighbours that it has, or where a drawn run puts it.
        double finish = drawn[dog].last().position;
        // Places are filled from the front, so the dog ahead already has its final run here. If
        // that one ends at -0.4 and the drawn finish is -0.3, this dog is put at -0.45.
        const double ahead = place > 0 ? paths[size_t(order[place - 1])].last().position : 0.05;
        if (place == 0)
            finish = 0;
        else if (finish >= ahead)
            finish = ahead - 0.05;
        paths[dog] = drawn[dog];
        paths[dog].last().position = finish;
    }
    return paths;
}

} // namespace DogRacingLogic

QList<DrSlotBet> DogStakes::pendingOf(bool pairs) const
{
    QList<DrSlotBet> bets;
    for (auto [slotId, amount] : m_pending.asKeyValueRange()) {
        if ((slotId >= firstPairId) == pairs)
            bets.append({slotId, amount});
    }
    return bets;
}

void DogStakes::taken(const SlotTableInfo& table)
{
    // Only the amount that was sent is taken off. With 500 sent and 200 tapped while waiting, 700
    // is pending and 200 stays. Emptying m_sent in the same step keeps a second call from
    // subtracting it again.
    for (auto [slotId, amount] : std::exchange(m_sent, {}).asKeyValueRange()) {
        if ((m_pending[slotId] -= amount) <= 0)
            m_pending.remove(slotId);
    }
    standing(table);
}

void DogStakes::standing(const SlotTableInfo& table)
{
    m_placed.clear();
    for (const DRSlot& slot : table.drSlots) {
        if (slot.totalUserBet > 0)
            m_placed[slot.id] = slot.totalUserBet;
    }
    for (const DRForestSlot& slot : table.drForestSlots) {
        if (slot.totalUserBet > 0)
            m_placed[slot.id] = slot.totalUserBet;
    }
}

Money DogStakes::totalPlaced() const
{
    Money total = 0;
    for (const Money stake : m_placed)
        total += stake;
    return total;
}

Money DogStakes::totalPending() const
{
    Money total = 0;
    for (const Money stake : m_pending)
        total += stake;
    return total;
}

int chipPictureOf(Money stake)
{
    if (stake <= 0)
        return -1;
    const Money steps[] = {10'000'000, 1'000'000, 100'000, 10'000, 1'000};
    // The first step reached from the top decides: 2,500,000 stops at i = 1 and gives 4.
    for (int i = 0; i < 5; ++i) {
        if (stake >= steps[i])
            return 5 - i;
    }
    return 0;
}
