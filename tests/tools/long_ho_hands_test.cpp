/*
 * Checks how the sandbox ranks and compares poker hands, and that the client's table has room for
 * the same rankings and cards. A card is written as a hexadecimal value and a suit digit, so d3 is
 * a king of suit 3.
 */
#include "games/longho/long_ho_rules.h"
#include "sandbox/services/long_ho_service.h"

#include <gtest/gtest.h>

namespace {

using namespace sandbox::long_ho;

TEST(LongHoHands, EachRankingIsKnown)
{
    // The ace is 1 and stands at either end of a straight: below 2 in 51 40 33 22 12, above the
    // king in d1 c0 b3 a2 12. Four cards are not a full hand and rank as a high card, even if they
    // would fit a royal flush.
    const std::pair<const char*, Ranking> hands[] = {
        {"12 b0 a1 93 83", HighCard},      {"12 10 a1 93 83", OnePair},    {"12 10 a1 a3 83", TwoPairs},
        {"12 10 13 a3 83", ThreeOfAKind},  {"51 40 33 22 12", Straight},   {"d1 c0 b3 a2 12", Straight},
        {"21 71 91 b1 d1", Flush},         {"12 10 13 a3 a0", FullHouse},  {"12 10 13 11 a0", FourOfAKind},
        {"53 43 33 23 13", StraightFlush}, {"d3 c3 b3 a3 13", RoyalFlush}, {"d3 c3 b3 a3", HighCard},
    };
    for (const auto& [cards, ranking] : hands)
        EXPECT_EQ(strengthOf(QString(cards).split(' ')).ranking, ranking) << cards;
}

TEST(LongHoHands, TiesAreBrokenByValueThenSuit)
{
    const auto stronger = [](const char* first, const char* second) {
        return strengthOf(QString(first).split(' ')) > strengthOf(QString(second).split(' '));
    };
    EXPECT_TRUE(stronger("12 10 21 33 43", "d2 d0 c1 b3 a3")) << "a pair of aces beats a pair of kings";
    EXPECT_TRUE(stronger("22 20 d1 33 43", "23 21 c1 b3 a3")) << "then the kicker";
    EXPECT_TRUE(stronger("62 51 43 33 22", "52 41 32 21 13")) << "the wheel is the lowest straight";
    EXPECT_TRUE(stronger("d3 21 43 63 82", "d2 22 42 61 81")) << "last the suit of the highest card";
}

TEST(LongHoHands, TheClientNamesEveryRankAndShowsEveryCard)
{
    // The leading colons pick the client's namespace; the plain names come from the sandbox's.
    EXPECT_EQ(::long_ho::rankingCount, rankingCount);
    EXPECT_EQ(::long_ho::handSlots, handSize);
}

} // namespace
