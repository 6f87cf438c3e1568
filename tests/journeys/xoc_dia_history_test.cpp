/*
 * Fills the play log directly, without playing, then opens the history screen in two languages and
 * counts the rounds under each tab. The log is written once and read by both passes. Each pass
 * closes its client, so the next one starts in its own language.
 */
#include "hub/screen_names.h"
#include "sandbox/services/play_log.h"
#include "support/journey.h"

namespace {

class XocDiaHistory : public Journey {};

TEST_F(XocDiaHistory, EachTabKeepsItsOwnRounds)
{
    auto& log = sandbox.service<sandbox::PlayLog>();
    for (int i = 0; i < 12; ++i) {
        // True for 0, 4 and 8, which gives the three rounds the dealer tab must show out of
        // twelve.
        const bool isDealer = i % 4 == 0;
        log.record({.gameId = "XDG",
                    .roundId = QString("XD%1abcdef").arg(i),
                    .results = {0, i % 2, 1, 1},
                    .plays = {{.userId = account().user.userId,
                               .displayName = account().user.displayName,
                               .bets = {{0, 1'000 * (i + 1)}, {4, 200}},
                               .win = i * 100,
                               .isDealer = isDealer,
                               .buySlot = i == 1 ? std::optional(BuySlot{1, 7'000}) : std::nullopt}}});
    }
    for (const QString language : {"en", "ca"}) {
        this->language = language;
        startLoggedIn();
        Screens::open(ScreenName::xocDiaHistory);
        ASSERT_TRUE(waitFor("roundNumber"));
        wait(1);
        // More than three here is what makes exactly three under the dealer tab prove the filter.
        EXPECT_GT(textsOf("roundNumber").size(), 3);
        shot("xoc_dia_history_" + language);
        tapAndRest("xocDiaDealer");
        EXPECT_EQ(textsOf("roundNumber").size(), 3) << "three rounds as the dealer";
        tapAndRest("xocDiaPlays");
        EXPECT_GT(textsOf("roundNumber").size(), 3);
        EXPECT_TRUE(sees("7.000")) << "the bought odd door";
        closeClient();
    }
}

} // namespace
