/*
 * Checks the rules of the game as free functions without any screen: what a bet pays, how a level
 * steps, which cards stay held and which buttons a state allows. payOf gives no value when there
 * is no usable product, which is a different answer from a pay of 0.
 */
#include "games/minigames/superpoker/super_poker_rules.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SuperPokerRules, PaysTheBetTimesTheRateAsItIsWritten)
{
    // 2.3f lies slightly below 2.3, so a plain product is 229.99… and would be cut to 229. Half of
    // the largest Money times 3 overflows; that and a NaN rate must give no value.
    struct Case {
        Money bet;
        float rate;
        std::optional<Money> pay;
    } cases[] = {
        {100, 2.3f, 230}, // in double, 100 × 2.3 gives 229
        {1000, 2.5f, 2500},
        {7, 0.5f, 3},                                    // cut towards zero
        {123'456'789'012'345, 9, 1'111'111'101'111'105}, // more digits than a float holds
        {100, 1e10f, 1'000'000'000'000},
        {std::numeric_limits<Money>::max() / 2, 3, std::nullopt},
        {100, std::numeric_limits<float>::quiet_NaN(), std::nullopt},
        {0, 250, 0},
    };
    for (const Case& each : cases)
        EXPECT_EQ(payOf(each.bet, each.rate), each.pay) << each.bet << " × " << each.rate;
}

TEST(SuperPokerRules, LevelsGoRoundAndHeldCardsGoSorted)
{
    // With 3 levels, one step down from 0 lands on 2. With no levels at all the result stays 0.
    EXPECT_EQ(stepLevel(0, 3, -1), 2);
    EXPECT_EQ(stepLevel(2, 3, 1), 0);
    EXPECT_EQ(stepLevel(0, 0, 1), 0);
    // With five cards the second 4 is dropped, and so are 9 and -1, which lie outside 0 to 4.
    EXPECT_EQ(heldPositions({4, 0, 2, 4, 9, -1}, 5), QList<int>({0, 2, 4}));
}

TEST(SuperPokerRules, EachStateAllowsItsButtons)
{
    const SuperPokerControls deal = controlsOf(PKJGameState::DEAL, false);
    EXPECT_TRUE(deal.showsDeal && deal.deal && deal.min && deal.max && !deal.collect);
    const SuperPokerControls hold = controlsOf(PKJGameState::HOLD, true);
    EXPECT_TRUE(hold.deal && !hold.min && !hold.doubleUp);
    const SuperPokerControls doubling = controlsOf(PKJGameState::DOUBLE, true);
    EXPECT_TRUE(!doubling.showsDeal && doubling.doubleUp && doubling.collect && !doubling.big);
    const SuperPokerControls guessing = controlsOf(PKJGameState::BIG_OR_SMALL, false);
    EXPECT_TRUE(!guessing.showsDeal && guessing.big && guessing.small && guessing.collect && !guessing.doubleUp);
    const SuperPokerControls paying = controlsOf(PKJGameState::PAY, false);
    EXPECT_FALSE(paying.deal || paying.collect || paying.big || paying.doubleUp);
}
