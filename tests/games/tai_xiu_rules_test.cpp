/*
 * Checks the parts of the dice game that need no window: the split of a jackpot, the periods of
 * the streak list, the road graph, the detail of a finished round and the test for a storm. A sum
 * of 11 or more is big and 10 or less is small. Dice that cannot be real, such as a face of 7 or a
 * list of two, must yield no round instead of a wrong one.
 */
#include "games/common/round_detail/round_detail.h"
#include "games/taixiu/tai_xiu_round_detail.h"
#include "games/taixiu/tai_xiu_rules.h"
#include "support/printers.h"

namespace {

TEST(TaiXiuShare, CountAndAmountStayWithinWhatWasWon)
{
    // The count is players times place cut to a whole number, but at least 1: 57 × 0.1 is 5.7 and
    // gives 5. The amount is cut to whole thousands, raised to 1'000 if less, then limited to the
    // jackpot: 600 × 0.5 is 300, becomes 1'000 and ends as 600. The largest Money shows that a
    // full share must not lose digits.
    struct Case {
        int players;
        Money jackpot;
        float place;
        int count;
        Money amount;
    };
    const Case cases[] = {
        {57, 12'345'678, 0.1f, 5, 1'234'000},
        {3, 12'345'678, 1, 3, 12'345'000},
        {3, 12'345'678, 0.1f, 1, 1'234'000}, // 0.3 players is none, and none is one
        {10, 12'345'678, 0, 1, 1'000},       // at least a thousand
        {10, 3'000'000'000, 1, 10, 3'000'000'000},
        {10, 600, 0.5f, 5, 600}, // but never more than the jackpot
        {0, 0, 1, 1, 0},
        {2, std::numeric_limits<Money>::max(), 1, 2, std::numeric_limits<Money>::max() / 1000 * 1000},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(TaiXiuShare::count(each.players, each.place), each.count) << each.players << " " << each.place;
        EXPECT_EQ(TaiXiuShare::amount(each.jackpot, each.place), each.amount) << each.jackpot << " " << each.place;
    }
}

TEST(TaiXiuStreaks, PeriodsGoBackTwoDaysAfternoonFirst)
{
    // Three days with two halves each make six periods. The tag is the date followed by 1 for the
    // afternoon or 0 for the morning. Starting on New Year's Day makes the list cross a month and
    // a year.
    const QList<TaiXiuStreaks::Period> periods = TaiXiuStreaks::periods(QDate(2027, 1, 1));
    ASSERT_EQ(periods.size(), 6);
    EXPECT_EQ(periods[0].title, "01-01-2027 13h30-23h30");
    EXPECT_EQ(periods[0].tag, "202701011");
    EXPECT_EQ(periods[1].tag, "202701010");
    EXPECT_EQ(periods[5].title + " " + periods[5].tag, "30-12-2026 0h30-13h 202612300");
}

TEST(TaiXiuGraphs, TheRoadKeepsTheLatestThrowsAndRunsDownSevenRows)
{
    // Both leading entries are unusable, one for its face of 7 and one for having two dice, and
    // must not reach the graph.
    QList<TXMHistory> history{{"bad", {7, 1, 1}}, {"short", {1, 2}}};
    for (int i = 0; i < 30; ++i) {
        // Even rounds up to 18 are small and odd ones up to 19 are big, then 20 to 29 are all
        // small. The big throw sums to 12, the small one to 10.
        const bool isBig = i == 29 || (i >= 20 && i < 28) ? false : i % 2;
        history.append({QString::number(i), isBig ? QList{6, 5, 1} : QList{4, 5, 1}});
    }
    // Of rounds 0 to 29 the latest 21 stay, so index 0 is round 9 and index i is round 9 + i.
    const QList<TaiXiuGraphs::Round> rounds = TaiXiuGraphs::rounds(history);
    ASSERT_EQ(rounds.size(), TaiXiuGraphs::maxHistory);
    EXPECT_EQ(rounds.first().roundId, "9");
    EXPECT_TRUE(rounds.first().isBig) << "a sum of 12";
    EXPECT_FALSE(rounds.last().isBig) << "a sum of 10";
    // Rounds 9 to 19 alternate; from 20 on, small runs for ten rounds.
    EXPECT_EQ(std::pair(rounds[10].column, rounds[10].row), std::pair(10, 0));
    // Index 11 is round 20, which starts column 11. Six rounds later, index 17 fills its seventh
    // and last row, so index 18 needs a new column although the side has not changed.
    EXPECT_EQ(std::pair(rounds[17].column, rounds[17].row), std::pair(11, 6));
    EXPECT_EQ(std::pair(rounds[18].column, rounds[18].row), std::pair(12, 0)) << "the eighth goes on at the top";
}

TEST(RoundDetail, SidesSumsNeighboursAndNames)
{
    // The sides have three bets and one, so that pairing them leaves gaps.
    const HIS2_Response reply{.results = {5, 3, 3},
                              .tai = {{100, 0}, {250, 50}, {5, 0}},
                              .xiu = {{7, 7}},
                              .roundId = "R2",
                              .biggestDisplayName = "Ann",
                              .biggestWin = 90};
    const std::optional<RoundDetail> detail = TaiXiuRoundDetail::detailOf(reply);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->firstSideWon) << "a sum of 11";
    EXPECT_EQ(detail->score, "11");
    // The stake is 100 + 250 + 5; the refund of 50 is counted apart and not taken off.
    EXPECT_EQ(round_detail::staked(detail->first), 355);
    EXPECT_EQ(round_detail::refunded(detail->first), 50);
    // There are as many lines as the longer side has bets, and the shorter side is empty in the
    // rest.
    const QList<round_detail::BetPair> lines = round_detail::pairs(*detail);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].first && !lines[2].second);

    EXPECT_FALSE(TaiXiuRoundDetail::detailOf({.results = {4, 3, 7}}));
    EXPECT_FALSE(TaiXiuRoundDetail::detailOf({.results = {4, 3}}));
    EXPECT_FALSE(TaiXiuRoundDetail::detailOf({.results = {4, 3, 3}})->firstSideWon) << "a sum of 10";

    const QList<RoundHistory> strip{{"a", 0}, {"b", 1}, {"c", 0}};
    // The neighbour is looked up by round id. Past either end, or for an id not in the strip,
    // there is none.
    EXPECT_EQ(round_detail::neighbour(strip, "b", -1)->roundId, "a");
    EXPECT_EQ(round_detail::neighbour(strip, "b", 1)->roundId, "c");
    EXPECT_FALSE(round_detail::neighbour(strip, "c", 1));
    EXPECT_FALSE(round_detail::neighbour(strip, "a", -1));
    EXPECT_FALSE(round_detail::neighbour(strip, "z", 1));

    // Eight characters are kept whole and a ninth brings the cut. Each die picture takes two
    // UTF-16 units, so counting units would keep only four. Markup in a name counts as ordinary
    // characters.
    EXPECT_EQ(round_detail::shortName("Eightchr"), "Eightchr");
    EXPECT_EQ(round_detail::shortName("Ninechars"), "Ninechar...");
    EXPECT_EQ(round_detail::shortName("🎲🎲🎲🎲🎲🎲🎲🎲🎲"), "🎲🎲🎲🎲🎲🎲🎲🎲...") << "cut between characters";
    EXPECT_EQ(round_detail::shortName("<b>Ann</b>"), "<b>Ann</...");
}

} // namespace

namespace {

TEST(TaiXiuRecords, AStormIsThreeEqualDice)
{
    // The number of dice matters as well as their equality: two or four equal dice are no storm,
    // nor is an empty list.
    const std::pair<QList<int>, bool> cases[] = {
        {{}, false}, {{4, 4}, false}, {{4, 4, 4, 4}, false}, {{4, 4, 5}, false}, {{4, 4, 4}, true}};
    for (const auto& [dice, isStorm] : cases)
        EXPECT_EQ(TXM5_Push{.result = dice}.IsStorm(), isStorm) << dice.size();
}

} // namespace
