/*
 * Checks the rules of a game of three dice, with faces numbered from 0: what a throw shows, which
 * throws the strip keeps and what a bet pays. Stakes carries state through a round: bets are taken
 * while betting, the payout closes them, and takeReBet hands them over once for the next round.
 */
#include "games/bautom/bau_tom_rules.h"
#include "sandbox/services/bau_tom_service.h"
#include "support/printers.h"

namespace {

using namespace bau_tom;

TEST(BauTomRules, WhatAThrowShowsOnEachSlot)
{
    struct Case {
        QList<int> dice;
        std::array<int, bcc::faces> counts;
    };
    const Case cases[] = {
        {{2, 2, 5}, {0, 0, 2, 0, 0, 1}},
        {{4, 4, 4}, {0, 0, 0, 0, 3, 0}},
        {{0, 1, 3}, {1, 1, 0, 1, 0, 0}},
        {{6, -1, 1}, {0, 1, 0, 0, 0, 0}}, // no faces are skipped
        {{}, {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(faceCounts(each.dice), each.counts) << each.dice.size();
    EXPECT_EQ(markOf(2), Mark::Double);
    EXPECT_EQ(markOf(3), Mark::Triple);
    // A mark needs exactly two or three of a face; a count of 4, which three dice can't give, has
    // none.
    for (const int count : {0, 1, 4})
        EXPECT_EQ(markOf(count), Mark::None) << count;
    EXPECT_TRUE(faceArt(6).isEmpty() && faceArt(-1).isEmpty());
}

TEST(BauTomRules, TheStripKeepsWhatItShowsNewestFirst)
{
    QList<QList<int>> throws;
    for (int i = 0; i < 12; ++i)
        throws.append({i % 6, 0, 0});
    // The throws come oldest first, so the newest eight of twelve are 11 down to 4.
    const QList<QList<int>> shown = stripOf(throws, 8);
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown.first(), throws.last());
    EXPECT_EQ(shown.last(), throws[4]);
    EXPECT_EQ(stripOf({{1, 2, 3}}, 8).size(), 1);
}

TEST(BauTomRules, ARoundsStakesBecomeTheRebetWhicheverOfStepAndPayoutComesFirst)
{
    // The payout and the paying step may arrive in either order, and both must leave the same
    // rebet.
    for (const bool isStepFirst : {true, false}) {
        SCOPED_TRACE(isStepFirst);
        Stakes stakes;
        stakes.step(bcc::Step::betting);
        EXPECT_TRUE(stakes.ownBet(3, 1'000));
        EXPECT_TRUE(stakes.ownBet(3, 3'000)) << "the server's total on the slot, not a sum";
        EXPECT_TRUE(stakes.ownBet(0, 500));
        if (isStepFirst) {
            stakes.step(bcc::Step::paying);
            stakes.pay();
        } else {
            stakes.pay();
            stakes.step(bcc::Step::paying);
        }
        EXPECT_FALSE(stakes.ownBet(1, 9'000)) << "a reply handled after the payout keeps nothing";
        stakes.step(bcc::Step::idle);
        stakes.step(bcc::Step::betting);
        EXPECT_TRUE(stakes.current().isEmpty());
        // The entries keep the order in which the slots were bet on, and slot 3 holds 3'000, not
        // 4'000.
        EXPECT_EQ(stakes.takeReBet(), (QList<OwnBets::Entry>{{3, 3'000}, {0, 500}}));
        EXPECT_TRUE(stakes.takeReBet().isEmpty()) << "once";
    }
    Stakes stakes;
    EXPECT_FALSE(stakes.ownBet(6, 100)) << "no such slot";
    EXPECT_TRUE(stakes.current().isEmpty());
}

TEST(BauTomService, AFaceShownKTimesPaysKTimesTheStakeAndTheStake)
{
    using sandbox::bau_tom::payout;
    // Two dice match, so 2 x 1'000 and the stake make 3'000; with no match the stake is lost as
    // well.
    EXPECT_EQ(payout({2, 2, 5}, 2, 1'000), 3'000);
    EXPECT_EQ(payout({2, 2, 5}, 5, 1'000), 2'000);
    EXPECT_EQ(payout({4, 4, 4}, 4, 1'000), 4'000);
    EXPECT_EQ(payout({2, 2, 5}, 0, 1'000), 0);
}

} // namespace
