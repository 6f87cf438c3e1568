// The rules of the fruit machines, without widgets: what each ring cell shows, the timing of the running light and of
// the light rows and the double-up draw, and the credits of a round. The machine pages only draw what these decide.
#pragma once

#include "core/money.h"
#include "network/xes.h"

#include <array>
#include <numeric>
#include <optional>

namespace fruit {

// The fruit of the eight bet slots, in slotId order, and Lucky, which no slot pays.
enum class Fruit { Bar, Seven, Star, Watermelon, Bell, Mango, Orange, Apple, Lucky };
constexpr int slotCount = 8;
constexpr int maxSlotCredits = 99;
constexpr int ringSize = 24;

// Which cells show which fruit. A cell in no list shows nothing that sounds.
struct RingLists {
    QList<int> apple, bar, bell, lucky, mango, orange, seven, star, watermelon;

    // The first list that holds the cell, tried in the order Apple, Bar, Bell, Lucky, Mango, Orange, Seven, Star,
    // Watermelon.
    std::optional<Fruit> fruitOf(int cell) const;
    bool isLucky(int cell) const { return lucky.contains(cell); }
};

// The ring of the first machine and the offline one: 24 cells, two of them Bar and two Lucky.
const RingLists& mariRing();
// What each cell of that ring shows, for drawing it.
Fruit mariCellFruit(int cell);
// The ring of the second machine: cell 0 runs the lucky ring, cells 6 and 18 bring follow-up rounds, cell 12 opens
// the tapping bonus; the others show the fruit that they pay.
const RingLists& hkRing();
QString hkCellFace(int cell);
// The colour of each cell of the colour ring, and of each colour slot: red, green, blue.
QString colourFace(int colour);
// The emoji that a fruit is drawn with; Bar and Seven are drawn as their words, "BAR" and "7".
QString emojiOf(Fruit fruit);
// Its sound's name in the result group: "Apple", "Bar" and so on.
QString soundOf(Fruit fruit);

// The waits of a running light. Every light, of any ring, runs in these phases.
struct SpinTiming {
    int loop = 3;
    double timeStart = 0.3;
    double offsetStart = 0.04;
    double minOffset = 0.015;
    double timeStop = 0.35;
    int stepToStop = 10;
    double lifeTime = 0.15;
    double fadeTime = 0.05;

    // The steps of the speed-up: 7 with these values.
    int startSteps() const { return int((timeStart - minOffset) / offsetStart + 1e-9); }
};

// When each step of a spin of that many steps falls, in seconds from its start; the first falls at once. The last
// step is the one that stops and stays lit. A spin shorter than its phases is lengthened by whole turns of the ring.
QList<double> spinTimes(int steps, const SpinTiming& timing = {});
// The same for the showcase ring, which speeds up, runs and slows down over stopSteps steps with no pause before
// the last.
QList<double> demoSpinTimes(int steps, int stopSteps, const SpinTiming& timing);
// Steps from the cell where the light stands to the result, after the timing's whole turns.
int spinSteps(int from, int result, int cells, int turns);

// A row of multiplier lights: the light shown at each step and how long it stays, ending on value + 24.
struct LightStep {
    int light;
    double wait;
};
QList<LightStep> lightSteps(int value, int lights);

// The waits between the numbers of the double-up draw, the last number being the drawn one.
QList<double> drawWaits();

// Credits that a balance buys at a price; none at a price of 0 or less, and never fewer than none.
Money creditsOf(Money balance, Money price);

// The bets of a round on the eight slots and, on the second machine, on the three colour slots; and those of the
// last round played, for repeating it.
struct FruitBets {
    static constexpr int colourSlots = 3;
    static constexpr int colourFirstBet = 10;

    std::array<int, slotCount> current{};
    std::array<int, slotCount> old{};
    std::array<int, colourSlots> colours{};
    std::array<int, colourSlots> oldColours{};
    Money totalBetCredit = 0; // the credits placed since the round began
    // Whether the bets stand on the slots after a round, so that the next round's add to them.
    bool stand = false;

    // One credit on the slot, if it takes one. Unless bets stand, the first bet of a round clears what the last one
    // left.
    bool place(int slot, Money credits);
    // One credit on every slot that takes one, while credits last; how many were placed.
    int placeAll(Money credits, const std::array<bool, slotCount>& open);
    // On a colour slot, ten credits at once when it is empty, then one at a time; how many were placed.
    int placeColour(int slot, Money credits);
    // On each colour slot in turn, the room's first bet when it is empty and one more when it is not, until the
    // credits run short; how many were placed.
    int placeAllColours(Money credits, int firstBet);
    void clear() { current.fill(0), colours.fill(0); }
    template <size_t N>
    static Money sum(const std::array<int, N>& bets)
    {
        return std::accumulate(bets.begin(), bets.end(), Money(0));
    }
    // The bets that a play sends, by slotId, only those that hold credits.
    QList<Slot> placed() const { return placedOf(current); }
    QList<Slot> placedColours() const { return placedOf(colours); }
    // Every credit that stands on the slots.
    Money standing() const { return sum(current) + sum(colours); }
    bool any() const { return standing() > 0; }

private:
    template <size_t N>
    static QList<Slot> placedOf(const std::array<int, N>& bets)
    {
        QList<Slot> list;
        for (size_t i = 0; i < N; ++i) {
            if (bets[i] > 0)
                list.append({int(i), bets[i]});
        }
        return list;
    }
};

// The label of a multiplier: the enter reply's figure of each slot, 0 where the list is short.
std::array<int, slotCount> multipliersOf(const XES0_Response& room);

} // namespace fruit
