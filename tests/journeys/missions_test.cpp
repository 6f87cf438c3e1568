#include "core/broadcast_manager.h"
#include "core/string_class.h"
#include "hub/screen_names.h"
#include "sandbox/services/ledger.h"
#include "sandbox/services/play_log.h"
#include "support/journey.h"
#include "support/signing_in_network.h"
#include "ui/dialog_manager.h"
#include "views/common/wallet_notices.h"

namespace {

class Missions : public Journey {
protected:
    Missions() { account().user.activeConfig->mission_tab = false; }

    void openMissions(const QString& lobby)
    {
        if (lobby == u"tile")
            tapAndRest("openMore");
        tapAndRest("openMissions");
    }
    // The next day on the sandbox's clock, with the client closed meanwhile.
    void nextDay()
    {
        closeClient();
        sandbox.time.leap(24 * 60 * 60);
    }
    void playRounds(int count, Money win)
    {
        for (int i = 0; i < count; ++i)
            sandbox.service<sandbox::PlayLog>().record(
                {.gameId = "TXM",
                 .roundId = QString::number(++m_round),
                 .plays = {{account().user.userId, account().user.displayName, {{0, 1'000}}, win}}});
    }
    bool showsBalance()
    {
        return waitUntil([&] { return loggedInUser() && loggedInUser()->money() == account().user.m; });
    }
    int sent(int type) { return sandbox.game.requestCount("mis", type); }

    int m_round = 900'000;
};

TEST_F(Missions, ACheckInADayInEachLobbyPaysOnceAndTheRunGoesOnTheNextDay)
{
    for (const QString lobby : {"tile", "tabbed"}) {
        SCOPED_TRACE(lobby.toStdString());
        settings["lobby"] = lobby;
        startLoggedIn();
        openMissions(lobby);
        const int day = lobby == u"tile" ? 0 : 1;
        ASSERT_TRUE(waitForText(QString::number(day) + "/7 Ngày điểm danh"));
        shot("missions_check_in_" + lobby);
        const Money before = account().user.m;
        tapAndRest("claimCheckIn");
        ASSERT_TRUE(waitForText("You checked in for day " + QString::number(day + 1)));
        EXPECT_EQ(account().user.m, before + 10'000 * (day + 1));
        EXPECT_TRUE(showsBalance());
        EXPECT_TRUE(sees(QString::number(day + 1) + "/7 Ngày điểm danh"));

        // Today is taken; the day after is not open yet, and the server says so.
        wait(3);
        tapAndRest("claimCheckIn");
        EXPECT_TRUE(sees("You have checked in today already"));
        tapAndRest("ok");
        EXPECT_EQ(account().user.m, before + 10'000 * (day + 1));
        // A day already taken sends nothing.
        tapAndRest("day0");
        const int claims = sent(1);
        tapAndRest("claimCheckIn");
        EXPECT_EQ(sent(1), claims);
        nextDay();
    }
}

TEST_F(Missions, ThresholdsAndLifeMissionsPayWhenReachedAndOnlyOnce)
{
    playRounds(10, 2'000); // 60 points, and the first life mission
    for (const QString language : {"en", "ca"}) {
        this->language = language;
        startLoggedIn();
        openMissions("tile");
        tapAndRest("tabDaily");
        ASSERT_TRUE(waitForText("60/100 điểm kèo ngày"));
        EXPECT_TRUE(isShown("point20") && isShown("point50") && isShown("point100"));
        EXPECT_FALSE(isShown("point30")) << "no reward at 30";
        shot("missions_daily_" + language);
        tapAndRest("tabLife");
        ASSERT_TRUE(waitFor("claimLife0"));
        shot("missions_life_" + language);
        // A reward's own note shows while its box is held, and goes when it is let go.
        const auto seesNote = [&] { return sees("A hundred rounds"); }; // the topmost box, on the last row
        ASSERT_TRUE(driver.press("lifeMoneyBox"));
        wait(0.5);
        EXPECT_TRUE(seesNote());
        shot("missions_life_note_" + language);
        driver.release();
        wait(0.5);
        EXPECT_FALSE(seesNote());
        closeClient();
    }
    language = "en";
    startLoggedIn();
    openMissions("tile");
    tapAndRest("tabDaily");
    ASSERT_TRUE(waitForText("60/100"));
    const Money before = account().user.m;
    tapAndRest("point20");
    EXPECT_EQ(textsOf("giftText"), QStringList{"5.000"});
    tapAndRest("claimPoint");
    ASSERT_TRUE(waitForText("You received the reward of 20 points"));
    EXPECT_EQ(account().user.m, before + 5'000);
    EXPECT_TRUE(showsBalance());
    EXPECT_EQ(sent(6), 1);

    // Grey is only a look: the claim of 100 goes, and the server refuses it.
    tapAndRest("point100");
    wait(2);
    tapAndRest("claimPoint");
    EXPECT_TRUE(sees("Collect 100 points first"));
    tapAndRest("ok");

    // A top-up elsewhere asks for the day's missions again.
    const int asked = sent(2);
    BroadcastManager<TopUpCredited>::BroadcastMessage({50'000, "card"});
    wait(1);
    EXPECT_EQ(sent(2), asked + 1);

    tapAndRest("tabLife");
    ASSERT_TRUE(waitFor("claimLife0"));
    // A second tap while the claim is unanswered sends nothing.
    std::optional<sandbox::Call> held;
    sandbox.game.scriptNext("mis", 5, [&](const sandbox::Call& call) { held = call; });
    tapAndRest("claimLife0");
    tapAndRest("claimLife0");
    ASSERT_TRUE(held);
    sandbox.game.serve(*held);
    ASSERT_TRUE(waitForText("You received the reward of"));
    EXPECT_EQ(sent(5), 1);
    EXPECT_EQ(account().user.m, before + 25'000);
    EXPECT_TRUE(showsBalance());
    wait(3);
    tapAndRest("claimLife0");
    EXPECT_TRUE(sees("claimed this mission already"));
    tapAndRest("ok");
    tapAndRest("claimLife2");
    EXPECT_TRUE(sees("Finish the mission first"));
}

TEST_F(Missions, ARefusedStateEndsTheLoadingInTheFailedLookWithARetry)
{
    startLoggedIn();
    sandbox.game.failNext("mis", 0, 9, "Missions are resting");
    openMissions("tile");
    EXPECT_TRUE(sees("Missions are resting"));
    tapAndRest("ok");
    EXPECT_FALSE(DialogManager::isLoading());
    tapAndRest("retry");
    EXPECT_TRUE(sees("0/7 Ngày điểm danh"));

    sandbox.game.scriptNext("mis", 2, [](const sandbox::Call& call) {
        call.reply(DailyMissionInfoResponse{.points = {{.point = 0}}, .maxPoint = 0, .currentPoint = 5});
    });
    tapAndRest("tabDaily");
    EXPECT_TRUE(sees("5/0 điểm kèo ngày"));
    EXPECT_FALSE(isShown("point0")) << "a day without a most draws an empty bar";
}

TEST_F(Missions, BalancesMatchTheSandboxOverAWeekOfClaimsWithDrops)
{
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        playRounds(10, 2'000);
        startLoggedIn();
        openMissions("tile");
        ASSERT_TRUE(waitForText(QString::number(day) + "/7"));
        // The connection drops as the claim goes out; the claim is then unknown and may be tried again.
        sandbox.game.scriptNext("mis", 1, [this](const sandbox::Call& call) {
            sandbox.game.serve(call);
            sandbox.game.dropAll();
        });
        tapAndRest("claimCheckIn");
        wait(10);
        if (isShown("ok"))
            tapAndRest("ok");
        if (day % 2 == 0) {
            tapAndRest("tabDaily");
            tapAndRest("point" + QString::number(day == 0 ? 20 : 50));
            tapAndRest("claimPoint");
            wait(3);
            if (isShown("ok"))
                tapAndRest("ok");
        }
        EXPECT_TRUE(showsBalance());
        nextDay();
    }
    EXPECT_EQ(sandbox.service<sandbox::Ledger>().linesOf(account().user.userId).size(), 7 + 2 + 4)
        << "seven check-ins of money and two of gems, and four thresholds";
}

} // namespace

namespace {

TEST_F(Missions, AGiftNoticeShowsItsFirstAmountAndANoticeWithoutGiftsShowsNone)
{
    startLoggedIn();
    server().push("mis", 69, GiftPush{"Lucky you", {{0, 7'500}, {0, 9}}});
    ASSERT_TRUE(waitForText("Lucky you"));
    EXPECT_EQ(textOf("giftAmount"), "7.500");
    shot("gift_notice");
    tapAndRest("close");
    server().push("mis", 69, GiftPush{"Just a word", {}});
    ASSERT_TRUE(waitForText("Just a word"));
    EXPECT_FALSE(isShown("giftAmount"));
}

} // namespace

namespace {

TEST_F(Missions, AnUnstartedTopUpLeadsToTheCashInAndAnInvitationToTheSocialNetwork)
{
    addScreen(ScreenName::cashIn);
    services.social = std::make_shared<SigningInNetwork>();
    startLoggedIn();
    openMissions("tile");
    tapAndRest("tabDaily");
    ASSERT_TRUE(waitFor("mission2"));
    tapAndRest("mission0"); // a round of Tai Xiu leads nowhere
    EXPECT_EQ(opened.value(ScreenName::cashIn), 0);
    tapAndRest("mission2");
    EXPECT_EQ(opened.value(ScreenName::cashIn), 1);
    Screens::closeAll();
    wait(1);
    openMissions("tile");
    tapAndRest("tabDaily");
    tapAndRest("mission3");
    EXPECT_TRUE(waitForText("Share and invite")) << "after the network's login";
}

} // namespace
