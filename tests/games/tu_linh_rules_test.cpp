/*
 * Checks the statistics of the gates, the history's names and card pictures, and the sandbox's
 * ranking of hands. Text from a server may be incomplete or unreadable, so the statistics and
 * history must answer with an empty text or a fallback picture. Hands are compared by ranking
 * first, then by points, then by their highest card.
 */
#include "games/tulinh/tu_linh_history.h"
#include "games/tulinh/tu_linh_stats_view.h"
#include "sandbox/services/tu_linh_service.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using namespace tu_linh_stats;

TEST(TuLinhStats, EachRowGoesToItsGateAndTheRateIsTheShareOfWins)
{
    // Each row holds wins, losses and the gate's name. The unknown name shares gate 0 with
    // thanhlong, and as the later row it replaces 1 and 2 by 7 and 1: 7 of 8 is 87.5%, rounded to
    // 88%.
    const Figures figures = apply({}, {{"55", "45", "bachho"}, {"1", "2", "thanhlong"}, {"7", "1", "nobody"}});
    EXPECT_EQ(figures[1].win + " " + figures[1].lose + " " + figures[1].rate, "55 45 55%");
    EXPECT_EQ(figures[0].win + " " + figures[0].rate, "7 88%") << "another name lands on the first gate, last wins";
    EXPECT_EQ(figures[3].win, "") << "a gate without a row keeps what it showed";

    // No rate is shown without at least one game, or when a figure is negative or no number.
    const struct {
        const char* win;
        const char* lose;
        const char* rate;
    } rates[] = {{"1", "2", "33%"}, {"2", "1", "67%"}, {"0", "0", ""}, {"x", "3", ""}, {"-1", "3", ""}, {"", "", ""}};
    for (const auto& each : rates)
        EXPECT_EQ(rateOf(each.win, each.lose), each.rate) << each.win << "/" << each.lose;
}

TEST(TuLinhHistory, NamesTheGateAndDrawsTheCards)
{
    EXPECT_EQ(TuLinhHistory::gateKey(3), "BCT_TURTLE");
    // Gate numbers start at 1, so 0 is no gate, and neither is 5.
    EXPECT_EQ(TuLinhHistory::gateKey(0), "");
    EXPECT_EQ(TuLinhHistory::gateKey(5), "");
    // A hyphen parts the cards and an underscore the two numbers of a card. The unreadable x still
    // takes its place in the hand, as card_0_0.
    EXPECT_EQ(TuLinhHistory::cardPictures("12_3-1_0-x"),
              QStringList({"tulinhcard/card_12_3", "tulinhcard/card_1_0", "tulinhcard/card_0_0"}));
    EXPECT_EQ(TuLinhHistory::cardPictures("1_0-2_0-3_0-4_0").size(), 3) << "no more than a hand";
}

TEST(TuLinhHands, ATripleBeatsThreeFacesWhichBeatAnyPoints)
{
    using namespace sandbox::tu_linh;
    const auto strength = [](const QList<Card>& hand) { return strengthOf(hand); };
    EXPECT_EQ(strength({{7, 0}, {7, 1}, {7, 2}}).ranking, Triple);
    EXPECT_EQ(strength({{11, 0}, {12, 1}, {13, 2}}).ranking, ThreeFaces);
    EXPECT_EQ(strength({{2, 0}, {3, 1}, {4, 3}}).points, 9);
    // Only the last digit of the sum counts in the points.
    EXPECT_EQ(strength({{10, 0}, {13, 1}, {1, 2}}).points, 1) << "the ace is 1, the ten and faces 0";
    // The lowest triple is set against three faces, which are worth 0 points, so the ranking must
    // decide before the points do.
    EXPECT_GT(strength({{2, 0}, {2, 1}, {2, 2}}), strength({{11, 0}, {12, 1}, {13, 2}}));
    EXPECT_GT(strength({{11, 0}, {12, 1}, {13, 2}}), strength({{2, 0}, {3, 1}, {4, 3}}));
    // Equal points go to the highest card, the ace high, and then its suit.
    EXPECT_GT(strength({{1, 0}, {9, 1}, {10, 2}}), strength({{13, 0}, {7, 2}, {3, 3}}));
    // Both hands have 0 points and a king on top, so the king's suit decides. The loser's tens
    // have the higher suits, which must not count.
    EXPECT_GT(strength({{13, 1}, {10, 0}, {10, 2}}), strength({{13, 0}, {10, 1}, {10, 3}}));
}

} // namespace
