/*
 * Drives the jackpot feed through the running client. The sandbox answers request 50 of "hux" with
 * past wins, and "not" pushes bring later ones. The tests tap the feed open and compare its lines
 * as plain text, oldest first. The fixture's helpers are shared by both lobby layouts, and the
 * time format is checked directly.
 */
#include "games/common/jp_push_view.h"

#include "sandbox/services/pot_service.h"
#include "support/journey.h"
#include <QTextDocument>

namespace {

struct JackpotFeed : Journey {
    // Every line, also those scrolled out of sight.
    QStringList lines()
    {
        QStringList texts;
        for (QQuickItem* line : driver.find("jackpotFeedLines")->childItems()) {
            if (line->isVisible())
                texts << shownText(qobject_cast<Label*>(line));
        }
        return texts;
    }
    static QString shownText(const Label* line)
    {
        // Reading the label as HTML turns real markup into formatting, so tags that remain in the
        // result were escaped by the view.
        QTextDocument document;
        document.setHtml(line->text());
        return document.toPlainText();
    }
};

TEST_F(JackpotFeed, ListsTheLatestTwentyWinsAndAddsEachNewOne)
{
    QList<HUX50_Response> rows;
    for (int i = 0; i < 25; ++i)
        rows.append({1'700'000'000 + i * 60, QString("Winner %1").arg(i), "Mini Poker", 1000 * (i + 1)});
    sandbox.game.scriptNext("hux", 50, [rows](const sandbox::Call& call) { call.reply(rows); });
    startLoggedIn();
    EXPECT_FALSE(isShown("jackpotFeedPanel"));
    tapAndRest("jackpotFeed");
    ASSERT_TRUE(isShown("jackpotFeedPanel"));
    QStringList shown = lines();
    ASSERT_EQ(shown.size(), 20);
    // Of 25 rows the first five are left out. Row 5 has 1'700'000'300, which is 22:18 UTC on the
    // 14th and 05:18 at UTC+7.
    EXPECT_EQ(shown.first(), "15/11/2023 05:18 Winner 5 won 6.000 Gem in Mini Poker");
    EXPECT_TRUE(shown.last().contains("Winner 24 won 25.000 Gem"));
    shot("jackpot_feed");

    sandbox.game.push("not", 0, NotifyMessage{"", 0, 0, "<b>Eve</b>", "Lucky Wheel", 15'500});
    sandbox.game.push("not", 0, NotifyMessage{"Welcome back", 0, 0, "", "", 0});
    wait(1);
    shown = lines();
    ASSERT_EQ(shown.size(), 20);
    // Two pushes came but only Winner 5 went: the notice without a name or game adds no line.
    EXPECT_TRUE(shown.first().contains("Winner 6 ")) << "the oldest line goes";
    EXPECT_EQ(shown.last(), "01/01/1970 07:00 <b>Eve</b> won 15.500 Gem in Lucky Wheel");

    tapAndRest("jackpotFeed");
    EXPECT_FALSE(isShown("jackpotFeedPanel"));
}

struct TabbedJackpotFeed : JackpotFeed {
    void SetUp() override
    {
        JackpotFeed::SetUp();
        // Set before the test body calls startLoggedIn().
        settings["lobby"] = "tabbed";
    }
};

TEST_F(TabbedJackpotFeed, SitsInTheTabbedLobbyToo)
{
    startLoggedIn();
    tapAndRest("openHome"); // the first start of a day opens the missions
    tapAndRest("jackpotFeed");
    EXPECT_EQ(lines().size(), 3);
    EXPECT_TRUE(lines().first().contains("Bot Dara won"));
}

TEST(JackpotFeedTime, ReadsTheServersClockInTwentyFourHours)
{
    EXPECT_EQ(JPPushView::ConvertTime(0), "01/01/1970 07:00");
    // 06:05 UTC plus seven hours; an afternoon hour tells 13 from 01.
    EXPECT_EQ(JPPushView::ConvertTime(6 * 3600 + 5 * 60), "01/01/1970 13:05");
}

} // namespace
