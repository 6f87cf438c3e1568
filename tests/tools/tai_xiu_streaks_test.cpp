/*
 * Feeds four rounds to the streak table of one half day and checks the longest runs it lists for
 * wins and for losses. The lists are fetched by the period's tag, so the tags are checked first.
 */
#include "sandbox/services/tai_xiu_streaks.h"
#include "support/printers.h"

#include <QDateTime>

namespace {

TEST(TaiXiuStreaks, EachPeriodKeepsTheLongestRunsOfWinsAndOfLosses)
{
    const qint64 morning = QDateTime(QDate(2027, 1, 2), QTime(9, 0)).toSecsSinceEpoch();
    const qint64 afternoon = QDateTime(QDate(2027, 1, 2), QTime(13, 30)).toSecsSinceEpoch();
    // The tag is the date followed by 0 for the morning or 1 for the afternoon.
    EXPECT_EQ(sandbox::TaiXiuStreaks::tagOf(morning), "202701020");
    EXPECT_EQ(sandbox::TaiXiuStreaks::tagOf(afternoon), "202701021");

    // A player's win of 0 is a loss. The third player gets the whole stake of 70 back and must
    // appear in neither list.
    const auto round = [](Money annWins, Money bobWins) {
        return sandbox::PlayedRound{.plays = {{"1", "Ann", {{0, 100}}, annWins},
                                              {"", "Bob", {{1, 50}}, bobWins},
                                              {"2", "Refunded", {{0, 70}}, 0, 70}}};
    };
    sandbox::TaiXiuStreaks streaks;
    // Ann wins twice, loses once and wins again, so her best run is 2 wins with 2 * 100 staked and
    // her worst a single loss. Bob loses all four, 4 * 50 = 200 staked.
    for (const auto& [ann, bob] : {std::pair(200, 0), {200, 0}, {0, 0}, {200, 0}})
        streaks.record(round(ann, bob), morning);

    const QList<TXM20_Response> wins = streaks.list("202701020", 0);
    ASSERT_EQ(wins.size(), 1) << "a run needs a win, and a refunded bet is no play";
    EXPECT_EQ(std::tuple(wins[0].displayName, wins[0].topWin, wins[0].totalBetWin), std::tuple("Ann", 2, 200));
    const QList<TXM20_Response> losses = streaks.list("202701020", 1);
    ASSERT_EQ(losses.size(), 2);
    EXPECT_EQ(std::tuple(losses[0].displayName, losses[0].topLose, losses[0].totalBetLose), std::tuple("Bob", 4, 200));
    EXPECT_EQ(losses[1].topLose, 1);
    EXPECT_GT(losses[0].reward, losses[1].reward);
    EXPECT_TRUE(streaks.list("202701021", 0).isEmpty());
}

} // namespace
