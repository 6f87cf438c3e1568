/*
 * Turns cells, step counts and credits into plain values for the pages to draw. A cell is looked
 * up with fruitOf on one of two fixed rings, and the fruit found leads through the looks table to
 * an emoji or a sound name. The timing functions only return lists of times or waits; playing them
 * is up to the caller. FruitBets is the one part that changes state: its place methods raise a
 * slot and totalBetCredit together, and take as credits what is still free to spend.
 */
#include "games/slots/fruit/fruit_rules.h"

#include <numeric>

namespace fruit {

std::optional<Fruit> RingLists::fruitOf(int cell) const
{
    // Pointers, so that no list is copied. Order matters only for a cell in two lists, which
    // neither ring below has.
    const std::pair<const QList<int>*, Fruit> order[] = {
        {&apple, Fruit::Apple}, {&bar, Fruit::Bar},     {&bell, Fruit::Bell},
        {&lucky, Fruit::Lucky}, {&mango, Fruit::Mango}, {&orange, Fruit::Orange},
        {&seven, Fruit::Seven}, {&star, Fruit::Star},   {&watermelon, Fruit::Watermelon},
    };
    for (const auto& [cells, fruit] : order) {
        if (cells->contains(cell))
            return fruit;
    }
    return std::nullopt;
}

const RingLists& mariRing()
{
    static const RingLists ring{.apple = {1, 2, 7, 13, 19},
                                .bar = {0, 23},
                                .bell = {10, 20, 22},
                                .lucky = {6, 18},
                                .mango = {3, 14, 15},
                                .orange = {8, 9, 21},
                                .seven = {11, 12},
                                .star = {16, 17},
                                .watermelon = {4, 5}};
    return ring;
}

const RingLists& hkRing()
{
    // Differs from the first ring in two cells: 0 is Lucky instead of Bar, and 12 is in no list,
    // so fruitOf gives nullopt for it.
    static const RingLists ring{.apple = {1, 2, 7, 13, 19},
                                .bar = {23},
                                .bell = {10, 20, 22},
                                .lucky = {0, 6, 18},
                                .mango = {3, 14, 15},
                                .orange = {8, 9, 21},
                                .seven = {11},
                                .star = {16, 17},
                                .watermelon = {4, 5}};
    return ring;
}

QString hkCellFace(int cell)
{
    // The special cells are tested before the lookup: 6 and 18 are in the lucky list and would
    // otherwise show the clover, and 12 would show nothing. A cell outside the ring ends as an
    // empty string.
    if (cell == 0)
        return "🍀";
    if (cell == 6 || cell == 18)
        return "🎁";
    if (cell == 12)
        return "💰";
    const std::optional<Fruit> fruit = hkRing().fruitOf(cell);
    return fruit ? emojiOf(*fruit) : QString();
}

QString colourFace(int colour)
{
    static const QString faces[] = {"🔴", "🟢", "🔵"};
    // The remainder of a negative number is negative in C++, so 3 is added before the second one:
    // -1 gives 2, blue, and 4 gives 1, green.
    return faces[((colour % 3) + 3) % 3];
}

Fruit mariCellFruit(int cell)
{
    // The first ring lists all of 0 to 23, so Bar stands in only for a cell outside it.
    return mariRing().fruitOf(cell).value_or(Fruit::Bar);
}

namespace {

// What each fruit shows and the name of its sound, in the order of Fruit.
struct FruitLook {
    const char* emoji;
    const char* sound;
};
constexpr FruitLook looks[] = {{"BAR", "Bar"},    {"7", "Seven"},  {"⭐", "Star"},  {"🍉", "Watermelon"}, {"🔔", "Bell"},
                               {"🥭", "Mango"}, {"🍊", "Orange"}, {"🍎", "Apple"}, {"🍀", "Lucky"}};
// Checks the number of entries, not their order: a fruit moved in the enum must be moved in the
// table by hand.
static_assert(std::size(looks) == size_t(Fruit::Lucky) + 1);

const FruitLook* lookOf(Fruit fruit)
{
    // A negative value becomes a huge unsigned one, so the single comparison below covers both
    // ends of the table.
    const auto index = size_t(fruit);
    return index < std::size(looks) ? &looks[index] : nullptr;
}

} // namespace

QString emojiOf(Fruit fruit)
{
    const FruitLook* look = lookOf(fruit);
    return QString::fromUtf8(look ? look->emoji : "🍎");
}

QString soundOf(Fruit fruit)
{
    const FruitLook* look = lookOf(fruit);
    return look ? QString::fromLatin1(look->sound) : QString();
}

// With the default timing, 24 steps are 7 that speed up, 7 at minOffset, 9 that slow down and the
// final one.
QList<double> spinTimes(int steps, const SpinTiming& timing)
{
    const int start = timing.startSteps();
    const int stop = timing.stepToStop;
    QList<double> times;
    double now = 0;
    const auto step = [&](double wait) {
        times.append(now);
        now += wait;
    };
    // The limit of steps - 1, here and in the slow-down, keeps room for the final step when the
    // spin is shorter than its phases.
    for (int i = 0; i < start && times.size() < steps - 1; ++i)
        step(std::max(timing.timeStart - i * timing.offsetStart, timing.minOffset));
    for (int i = 0; i < steps - start - stop; ++i)
        step(timing.minOffset);
    const double stopOffset = (timing.timeStop - timing.minOffset) / stop;
    for (int k = 0; k < stop - 1 && times.size() < steps - 1; ++k)
        step(timing.minOffset + k * stopOffset);
    // An extra tenth of a second on top of the last slow-down wait, before the light stops.
    now += 0.1;
    times.append(now);
    return times;
}

QList<double> demoSpinTimes(int steps, int stopSteps, const SpinTiming& timing)
{
    const int start = timing.startSteps();
    QList<double> times;
    double now = 0;
    const auto step = [&](double wait) {
        times.append(now);
        now += wait;
    };
    for (int i = 0; i < start; ++i)
        step(std::max(timing.timeStart - i * timing.offsetStart, timing.minOffset));
    for (int i = 0; i < steps - start - stopSteps; ++i)
        step(timing.minOffset);
    // Guards the division; with no stop steps the loop below does not run either. The wait after
    // the last step is added to now but never returned.
    const double stopOffset = stopSteps > 0 ? (timing.timeStop - timing.minOffset) / stopSteps : 0;
    for (int k = 0; k < stopSteps; ++k)
        step(timing.minOffset + k * stopOffset);
    return times;
}

int spinSteps(int from, int result, int cells, int turns)
{
    if (cells <= 0)
        return 0;
    const SpinTiming timing;
    // From cell 5 to cell 2 on 24 cells with 3 turns: 2 + 72 - 5 = 69 steps.
    int steps = result + turns * cells - from;
    // Adding whole turns keeps the landing cell. With the default timing the minimum is 17, so 7
    // steps on 24 cells become 31. The check for cells above guarantees that this loop ends.
    while (steps < timing.startSteps() + timing.stepToStop)
        steps += cells;
    return steps;
}

QList<LightStep> lightSteps(int value, int lights)
{
    QList<LightStep> steps;
    if (lights <= 0)
        return steps;
    // When lights divides 24, the extra 24 steps leave the final light at value % lights. For
    // value 1 and 3 lights the target is 25: steps 0 to 19 wait 0.1 each, and steps 20 to 25 wait
    // 0.1 rising to 0.6, ending on light 1.
    const int target = value + 24;
    for (int i = 0; i <= target - 6; ++i)
        steps.append({i % lights, 0.1});
    for (int i = std::max(0, target - 5); i <= target; ++i)
        steps.append({i % lights, (i - target + 6) * 0.1});
    return steps;
}

QList<double> drawWaits()
{
    QList<double> waits(10, 0.1);
    for (int i = 0; i < 6; ++i)
        waits.append((i + 1) * 0.1);
    waits.append(0.5);
    return waits;
}

Money creditsOf(Money balance, Money price)
{
    return price <= 0 || balance <= 0 ? 0 : balance / price;
}

bool FruitBets::place(int slot, Money credits)
{
    if (slot < 0 || slot >= slotCount)
        return false;
    // Comes before the limit check, so a slot left at 99 by the last round can take a bet again.
    // It also means that a first bet refused for want of credits still clears the old ones.
    if (totalBetCredit <= 0 && !stand)
        clear();
    if (credits <= 0 || current[size_t(slot)] >= maxSlotCredits)
        return false;
    ++current[size_t(slot)];
    ++totalBetCredit;
    return true;
}

int FruitBets::placeAll(Money credits, const std::array<bool, slotCount>& open)
{
    if (totalBetCredit <= 0 && !stand)
        clear();
    int placed = 0;
    for (int slot = 0; slot < slotCount; ++slot) {
        // Credits go to the lowest slots first: with 3 credits and all slots open and below the
        // limit, slots 0 to 2 get one each.
        if (credits - placed <= 0 || !open[size_t(slot)] || current[size_t(slot)] >= maxSlotCredits)
            continue;
        ++current[size_t(slot)];
        ++placed;
    }
    totalBetCredit += placed;
    return placed;
}

int FruitBets::placeColour(int slot, Money credits)
{
    if (slot < 0 || slot >= colourSlots || credits <= 0)
        return 0;
    int& bet = colours[size_t(slot)];
    int placed = 0;
    // An empty slot takes the full ten or nothing, so 9 credits place none.
    if (bet == 0 && credits >= colourFirstBet)
        placed = colourFirstBet;
    else if (bet >= colourFirstBet && bet < maxSlotCredits)
        placed = 1;
    bet += placed;
    totalBetCredit += placed;
    return placed;
}

int FruitBets::placeAllColours(Money credits, int firstBet)
{
    firstBet = std::clamp(firstBet, 0, maxSlotCredits);
    int placed = 0;
    for (int& bet : colours) {
        if (bet >= maxSlotCredits)
            continue;
        if (bet == 0) {
            if (firstBet <= 0)
                continue;
            // Stops instead of trying later slots: 25 credits and a first bet of 10 fill two empty
            // slots and leave the third empty, with 5 unspent.
            if (credits - placed < firstBet)
                break;
            bet = firstBet;
            placed += firstBet;
        } else {
            if (credits - placed <= 0)
                break;
            ++bet;
            ++placed;
        }
    }
    totalBetCredit += placed;
    return placed;
}

std::array<int, slotCount> multipliersOf(const XES0_Response& room)
{
    const auto at = [](const QList<int>& list, int i) { return i < list.size() ? list[i] : 0; };
    // The order must be that of Fruit: Bar, then Seven, Star and Watermelon from the big list,
    // Bell, Mango and Orange from the small one, and Apple.
    return {room.fixBar,
            at(room.bigMultiple, 0),
            at(room.bigMultiple, 1),
            at(room.bigMultiple, 2),
            at(room.smallMultiple, 0),
            at(room.smallMultiple, 1),
            at(room.smallMultiple, 2),
            room.fixApple};
}

} // namespace fruit
