#include "config/server_configs.h"
#include "core/string_class.h"
#include "engine/widgets/toggle.h"
#include "hub/screen_names.h"
#include "network/spn.h"
#include "sandbox/services/mini_poker_service.h"
#include "sandbox/services/pot_service.h"
#include "support/journey.h"

namespace {

using sandbox::MiniPokerService;

struct MiniPoker : Journey {
    void openWindow()
    {
        startLoggedIn();
        tapAndRest("tilePokerMini");
        if (!isShown("pokerPlay"))
            tapAndRest("tilePokerMini");
        ASSERT_TRUE(waitFor("pokerPlay"));
        wait(1);
    }
    // Until the hand has been shown and play is open again.
    void playOut(double limit = 15)
    {
        frames(3);
        waitUntil([&] { return isUsable("pokerPlay"); }, limit);
    }
    QString betRequest() const { return sandbox.game.lastRequest("pkm", 3); }

    MiniPokerService& poker = sandbox.service<MiniPokerService>();
};

TEST_F(MiniPoker, PlaysEachStakeInEachCurrencyAndPaysTheHand)
{
    openWindow();
    shot("minipoker_1_open");
    EXPECT_EQ(textOf("pot"), "98.040");

    struct Case {
        const char* level;
        const char* currency;
        QString request;
        QList<Card> hand;
        QString handName;
        Money win;
    } cases[] = {
        {"pokerLevel0",
         "pokerMain",
         R"({"roomId":62,"bet":1000,"moneyType":0})",
         {{11, 0}, {11, 2}, {4, 1}, {7, 3}, {2, 0}},
         "Jacks or better",
         1000},
        {"pokerLevel1",
         "pokerSecond",
         R"({"roomId":62,"bet":5000,"moneyType":1})",
         {{3, 0}, {3, 2}, {3, 1}, {7, 3}, {2, 0}},
         "Three of a kind",
         15'000},
        {"pokerLevel2",
         "pokerSecond",
         R"({"roomId":62,"bet":10000,"moneyType":1})",
         {{3, 0}, {5, 2}, {9, 1}, {7, 3}, {2, 0}},
         "No hand",
         0},
        {"pokerLevel2",
         "pokerMain",
         R"({"roomId":62,"bet":10000,"moneyType":0})",
         {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}},
         "Straight flush",
         2'000'000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.handName.toStdString());
        tap(each.level);
        tap(each.currency);
        const int moneyType = QString(each.currency) == "pokerMain" ? 0 : 1;
        const Money before = user().balance(moneyType);
        poker.nextHand = each.hand;
        tap("pokerPlay");
        wait(0.5);
        EXPECT_EQ(betRequest(), each.request);
        EXPECT_FALSE(isUsable("pokerPlay"));
        const Money stake = MiniPokerService::betValues[QString(each.level).right(1).toInt()];
        EXPECT_EQ(user().balance(moneyType), before - stake);
        EXPECT_TRUE(waitForText(each.handName, 6));
        if (each.win > 0) {
            EXPECT_TRUE(waitForText("+" + StringClass::FormatFormMoney(each.win), 6));
        }
        playOut();
        EXPECT_EQ(user().balance(moneyType), sandbox.accounts.ready().balance(moneyType));
    }
    shot("minipoker_2_won");
    EXPECT_EQ(textOf("balance"), StringClass::FormatFormMoney(user().m));

    tapAndRest("pokerHistory");
    wait(1);
    ASSERT_TRUE(isShown("webTable"));
    shot("minipoker_5_history");
    EXPECT_TRUE(sees("#71001") && sees("15.000")) << "each hand, its cards drawn in a column";
}

TEST_F(MiniPoker, TheServersRoundFigureShowsAsItsAnnouncedWinOnlyWhereTheServerAsks)
{
    for (const QString language : {"en", "ca"}) {
        this->language = language;
        openWindow();
        const auto announce = [&] {
            sandbox.game.push("pkm", 2, PKM2_Push{{"IDLE", 0, 0, 0}, 0, 1'234'567, "9"}, MiniPokerService::audience);
            wait(1);
        };
        announce();
        EXPECT_FALSE(isShown("winUserMoney"));
        serverConfigs().IsShowWinUserMoney = true;
        announce();
        EXPECT_EQ(textOf("winUserMoney"), "1234567") << "plain digits";
        EXPECT_TRUE(sees(language == u"en" ? "Announced win:" : "ឈ្នះដែលបានប្រកាស:"));
        shot("minipoker_6_announced_win_" + language);
        // The lucky wheel captions its own the same way.
        tapAndRest("miniGames");
        tapAndRest("launchVQMM");
        ASSERT_TRUE(waitFor("wheelSpin"));
        sandbox.game.push("spn", 2, SPN2_Push{{"IDLE", 0, 0, 0}, 0, 7'654'321, "9"}, "spn");
        wait(1);
        EXPECT_EQ(textOf("winUserMoney"), "7654321");
        shot("luckywheel_7_announced_win_" + language);
        closeClient();
    }
}

TEST_F(MiniPoker, TheTopHandTakesThePotOfItsStake)
{
    openWindow();
    tap("pokerLevel1");
    wait(2);
    const Money pot = sandbox.service<sandbox::PotService>().change("pkm").money[1];
    EXPECT_EQ(textOf("pot"), StringClass::FormatFormMoney(pot));
    poker.nextHand = {{10, 1}, {11, 1}, {12, 1}, {13, 1}, {1, 1}};
    tap("pokerPlay");
    EXPECT_TRUE(waitForText("Royal flush", 6));
    wait(0.3);
    shot("minipoker_3_hand");
    wait(2.2);
    shot("minipoker_3_jackpot");
    playOut();
    const Money paid = pot + 5000 * 2 / 100;
    EXPECT_EQ(user().m, account().user.m);
    EXPECT_EQ(sandbox.service<sandbox::PotService>().winners.first().jp, paid);
    EXPECT_EQ(sandbox.service<sandbox::PotService>().winners.first().gameName, "Mini Poker");
}

TEST_F(MiniPoker, AutoSpinPlaysOnUntilTheWindowCloses)
{
    openWindow();
    tap("pokerAuto");
    wait(20);
    const int plays = sandbox.game.requestCount("pkm", 3);
    EXPECT_GE(plays, 4);
    tap("close");
    wait(10);
    EXPECT_LE(sandbox.game.requestCount("pkm", 3), plays + 1) << "at most the play that was on its way";
    EXPECT_EQ(user().m, account().user.m) << "the round that was being shown is credited";
    tapAndRest("tilePokerMini");
    EXPECT_FALSE(qobject_cast<Toggle*>(driver.find("pokerAuto"))->isOn());
    EXPECT_TRUE(isUsable("pokerPlay"));
}

TEST_F(MiniPoker, ABusyServerGetsTheSamePlayAgainFiveTimesAtMost)
{
    openWindow();
    tap("pokerLevel2");
    for (int i = 0; i < 2; ++i)
        sandbox.game.failNext("pkm", 3, 1007, "Busy");
    tap("pokerPlay");
    tap("pokerLevel0");
    wait(3);
    EXPECT_EQ(sandbox.game.requestCount("pkm", 3), 3);
    EXPECT_EQ(betRequest(), R"({"roomId":62,"bet":10000,"moneyType":0})") << "not the stake chosen since";
    playOut();

    for (int i = 0; i < 6; ++i)
        sandbox.game.failNext("pkm", 3, 1007, "The table is busy");
    tap("pokerPlay");
    wait(7);
    EXPECT_EQ(sandbox.game.requestCount("pkm", 3), 3 + 6);
    EXPECT_TRUE(sees("The table is busy"));
    tapAndRest("ok");
    EXPECT_TRUE(isUsable("pokerPlay"));

    sandbox.game.failNext("pkm", 3, 1007, "Busy");
    tap("pokerPlay");
    wait(0.3);
    tap("close");
    wait(3);
    EXPECT_EQ(sandbox.game.requestCount("pkm", 3), 3 + 6 + 1) << "closing drops the play";
    tapAndRest("tilePokerMini");
    EXPECT_TRUE(isUsable("pokerPlay"));
}

TEST_F(MiniPoker, NotEnoughMoneyOffersTheShopAndStopsAutoSpin)
{
    addScreen(ScreenName::cashIn);
    openWindow();
    sandbox.accounts.ready().user.mk = 3000;
    tap("pokerSecond");
    tap("pokerLevel1");
    tap("pokerAuto");
    wait(2);
    EXPECT_TRUE(sees("Not enough money for this bet"));
    shot("minipoker_4_not_enough");
    tapAndRest("ok");
    EXPECT_EQ(opened[ScreenName::cashIn], 1);
    EXPECT_FALSE(qobject_cast<Toggle*>(driver.find("pokerAuto"))->isOn());
    EXPECT_EQ(sandbox.game.requestCount("pkm", 3), 1);
}

TEST_F(MiniPoker, BalancesHoldOverTwoHundredPlaysThroughDrops)
{
    openWindow();
    tap("pokerAuto");
    int played = 0;
    for (int round = 0; played < 200; ++round) {
        const int before = sandbox.game.requestCount("pkm", 3);
        waitUntil([&] { return sandbox.game.requestCount("pkm", 3) > before; }, 20);
        played = sandbox.game.requestCount("pkm", 3);
        switch (round % 10) {
        case 3: // mid-spin
            wait(0.6);
            dropAndResume(MiniPokerService::audience);
            break;
        case 6: // while a busy play waits to be sent again
            sandbox.game.failNext("pkm", 3, 1007, "Busy");
            wait(0.2);
            dropAndResume(MiniPokerService::audience);
            break;
        default:
            break;
        }
        if (!qobject_cast<Toggle*>(driver.find("pokerAuto"))->isOn())
            tap("pokerAuto");
    }
    tap("pokerAuto");
    playOut(30);
    wait(3);
    expectBalancesAsTheServer();
    EXPECT_GE(sandbox.game.requestCount("lgi", 7), 30) << "every drop was resumed";
}

} // namespace
