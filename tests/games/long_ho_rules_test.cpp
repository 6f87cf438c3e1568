/*
 * Checks the rules of a card game of dragon against tiger with fixed inputs, from prepared amounts
 * to the cards and stakes of a past round.
 */
#include "games/longho/long_ho_rules.h"
#include "support/printers.h"

namespace {

using namespace long_ho;

TEST(LongHoRules, PreparedAmountsCountdownAndSwitch)
{
    EXPECT_EQ(cappedAmount(-5, 100), 0);
    EXPECT_EQ(cappedAmount(250, 100), 100);
    EXPECT_EQ(cappedAmount(50, -3), 0) << "a balance below nothing allows nothing";
    EXPECT_EQ(countdownText(7) + " " + countdownText(0) + " " + countdownText(-2) + " " + countdownText(130),
              "00:07 00:00 00:00 00:130");
    // From 180 the switch goes on to 360 rather than back to 0, and angles slightly off 0 count as
    // 0.
    for (const auto& [present, turned] : {std::pair{0.0, 180.0}, {4.0, 180.0}, {-4.9, 180.0}, {180.0, 360.0}})
        EXPECT_EQ(switchAngle(present), turned) << present;
}

TEST(LongHoRules, RanksAndWhoCheers)
{
    EXPECT_EQ(rankingKey(0).value_or("none") + " " + rankingKey(9).value_or("none"), "LHO_HAND_0 LHO_HAND_9");
    EXPECT_FALSE(rankingKey(-1) || rankingKey(10)) << "a rank the game does not have is not looked up";
    EXPECT_EQ(cheering(3, 1), Winner::Dragon);
    EXPECT_EQ(cheering(1, 3), Winner::Tiger);
    EXPECT_EQ(cheering(2, 2), Winner::Both);
}

TEST(LongHoRules, HandsAndStakesOfAPastRound)
{
    // The first character is the rank in hexadecimal, the second the suit: a3 is 10 and 3, while e
    // would be 14 and shows the back.
    EXPECT_EQ(cardPictures({"a3", "1x", "abc", "d0", "e1", "12", "13"}),
              QStringList({"card/card_10_3", "card/card_back", "card/card_back", "card/card_13_0", "card/card_back"}))
        << "what is no card shows the back, and names past the slots are dropped";
    const QList<MyBet> bets{{0, 300}, {1, 50}, {0, 200}, {7, 5}, {0, -40}};
    EXPECT_EQ(stakeOn(bets, true), 500) << "both bets on the dragon, and no negative stake";
    // Doors 1 and 7 both count against the dragon: 50 + 5.
    EXPECT_EQ(stakeOn(bets, false), 55);
    // The sum stops at the largest amount instead of overflowing.
    EXPECT_EQ(stakeOn({{0, std::numeric_limits<Money>::max()}, {0, 1}}, true), std::numeric_limits<Money>::max());
}

} // namespace
