/*
 * Checks the rules of the fruit machine: which fruit a ring cell shows, how long a light spin
 * takes, and how credits turn into bets. Spin times are moments counted from the start, so a
 * single pause is the difference of two neighbours. The bet tests change the same object call
 * after call. A slot bet made at a total of zero opens a round and clears the older bets unless
 * they are marked to stand.
 */
#include "games/slots/fruit/fruit_rules.h"

#include <gtest/gtest.h>

using namespace fruit;

TEST(FruitRules, EveryCellOfTheRingShowsOneFruitAndTheSoundsFollowTheListOrder)
{
    int lucky = 0;
    int bar = 0;
    for (int cell = 0; cell < ringSize; ++cell) {
        ASSERT_TRUE(mariRing().fruitOf(cell)) << cell;
        lucky += mariRing().fruitOf(cell) == Fruit::Lucky;
        bar += mariRing().fruitOf(cell) == Fruit::Bar;
    }
    EXPECT_EQ(lucky, 2);
    EXPECT_EQ(bar, 2) << "the second Bar lies on cell 23";
    EXPECT_FALSE(mariRing().fruitOf(24));
    const RingLists both{.apple = {3}, .bar = {3}};
    EXPECT_EQ(both.fruitOf(3), Fruit::Apple) << "Apple is tried before Bar";
}

TEST(FruitRules, ASpinRunsItsPhasesAndStopsOnTheResult)
{
    // From cell 5 to cell 10 on 24 cells: 7 speeding up, 60 at full speed, 9 slowing down and the last.
    const int steps = spinSteps(5, 10, 24, 3);
    EXPECT_EQ(steps, 77);
    EXPECT_EQ((5 + steps) % 24, 10);
    const QList<double> times = spinTimes(steps);
    ASSERT_EQ(times.size(), 77);
    EXPECT_DOUBLE_EQ(times[0], 0);
    EXPECT_NEAR(times[1], 0.30, 1e-9);
    EXPECT_NEAR(times[7] - times[6], 0.06, 1e-9);
    EXPECT_NEAR(times[8] - times[7], 0.015, 1e-9);
    EXPECT_NEAR(times[76] - times[75], 0.015 + 8 * 0.0335 + 0.1, 1e-9) << "the last slow step, then 0.1 s";
    // Seven gaps from 0.30 down to 0.06 average 0.18 and sum to 1.26. The nine slow ones grow by
    // 0.0335 each time, and 0 + 1 + ... + 8 is 36.
    EXPECT_NEAR(times.last(), 1.26 + 60 * 0.015 + (9 * 0.015 + 36 * 0.0335) + 0.1, 1e-9);

    EXPECT_EQ(spinSteps(0, 0, 24, 3), 72);
    // The steps are the end minus the start plus the turns, with no wrapping: 0 - 23 + 3 * 24 =
    // 49.
    EXPECT_EQ(spinSteps(23, 0, 24, 3), 49);
    EXPECT_GE(spinSteps(10, 0, 4, 1), 17) << "a short ring turns until every phase fits";
}

TEST(FruitRules, LightRowsEndOnTheirValueAndTheDrawShowsSixteenNumbersFirst)
{
    for (int value : {0, 1, 2}) {
        const QList<LightStep> steps = lightSteps(value, 3);
        ASSERT_EQ(steps.size(), value + 25);
        EXPECT_EQ(steps.last().light, value);
        EXPECT_DOUBLE_EQ(steps.last().wait, 0.6);
    }
    EXPECT_TRUE(lightSteps(1, 0).isEmpty());
    const QList<double> waits = drawWaits();
    ASSERT_EQ(waits.size(), 17);
    EXPECT_NEAR(std::accumulate(waits.begin(), waits.end() - 1, 0.0), 3.1, 1e-9);
    EXPECT_DOUBLE_EQ(waits.last(), 0.5);
}

TEST(FruitRules, CreditsAndBets)
{
    EXPECT_EQ(creditsOf(2500, 1000), 2);
    EXPECT_EQ(creditsOf(2500, 0), 0);
    EXPECT_EQ(creditsOf(-100, 10), 0);

    FruitBets bets;
    for (int i = 0; i < 100; ++i)
        bets.place(0, 1000);
    EXPECT_EQ(bets.current[0], 99) << "the hundredth credit is refused";
    EXPECT_FALSE(bets.place(1, 0)) << "no credit left";

    std::array<bool, slotCount> open;
    open.fill(true);
    open[3] = false;
    // The 4 credits go to slots 1, 2, 4 and 5. The skipped slots cost nothing, and 6 and 7 get
    // none because the credits have run out.
    EXPECT_EQ(bets.placeAll(4, open), 4);
    EXPECT_EQ(bets.current[0], 99) << "a full slot is skipped";
    EXPECT_EQ(bets.current[3], 0) << "a closed slot is skipped";
    EXPECT_EQ((std::array{bets.current[1], bets.current[2], bets.current[4], bets.current[5]}),
              (std::array{1, 1, 1, 1}));
    EXPECT_EQ(bets.placed().size(), 5);
    EXPECT_EQ(bets.placed().first(), (Slot{0, 99}));

    bets.totalBetCredit = 0;
    EXPECT_TRUE(bets.place(7, 5));
    EXPECT_EQ(bets.placed(), QList<Slot>{(Slot{7, 1})}) << "the first bet of a round clears the last round's";
}

TEST(FruitRules, ColourBetsAndBetsThatStand)
{
    // An empty colour opens with 10 credits at once and takes nothing when fewer are left. At 10
    // and at 98 a single credit is added, and 99 is the limit. A standing 5 is not raised by 5
    // credits.
    struct Case {
        int standing;
        Money credits;
        int placed;
    } singles[] = {
        {0, 9, 0}, {0, 10, 10}, {10, 1, 1}, {98, 5, 1}, {99, 5, 0}, {5, 5, 0}, {12, 0, 0},
    };
    for (const Case& each : singles) {
        FruitBets bets{.colours = {each.standing, 0, 0}};
        EXPECT_EQ(bets.placeColour(0, each.credits), each.placed) << each.standing << " with " << each.credits;
        EXPECT_EQ(bets.colours[0], each.standing + each.placed);
        EXPECT_EQ(bets.totalBetCredit, each.placed);
    }
    FruitBets bets;
    EXPECT_EQ(bets.placeColour(3, 50), 0) << "there are three colours";

    bets = {.colours = {0, 4, 99}};
    EXPECT_EQ(bets.placeAllColours(25, 10), 11) << "the first bet on the empty one, one more on the other";
    EXPECT_EQ(bets.colours, (std::array{10, 5, 99}));
    bets = {.colours = {0, 0, 3}};
    // After 10 of the 15 are spent, the 5 left cannot open the second colour, so the third stays
    // at 3 although one credit would raise it.
    EXPECT_EQ(bets.placeAllColours(15, 10), 10) << "a first bet that the credits do not cover ends the round";
    EXPECT_EQ(bets.colours, (std::array{10, 0, 3}));
    EXPECT_EQ(bets.placeAllColours(0, 10), 0);

    bets = {.current = {0, 0, 0, 0, 0, 5}, .colours = {10}, .stand = true};
    EXPECT_TRUE(bets.place(5, 100));
    EXPECT_EQ(bets.current[5], 6) << "a new bet adds to those that stand";
    EXPECT_EQ(bets.standing(), 16);
    EXPECT_EQ(bets.placedColours(), QList<Slot>{(Slot{0, 10})});
}

TEST(FruitRules, MultipliersOfAShortRoomAreNought)
{
    XES0_Response room{.fixBar = 100, .fixApple = 5, .bigMultiple = {40}, .smallMultiple = {20, 15, 10, 99}};
    // Bar comes first, then three big, three small and Apple. A missing entry reads as 0, and the
    // fourth small one, 99, is left out.
    EXPECT_EQ(multipliersOf(room), (std::array{100, 40, 0, 0, 20, 15, 10, 5}));
}
