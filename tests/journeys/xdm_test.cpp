/*
 * Plays the mini game over the lobby by taps and checks the window against the requests the
 * sandbox server got and the balance the client holds. A shared service sets the bots, the coins
 * and the phase lengths, and its phase, not the clock, tells a test when to bet. Two tests bypass
 * the round's normal course, with a scripted refusal or a state pushed by hand. The last one plays
 * 200 rounds through dropped connections.
 */
#include "config/client_configs.h"
#include "hub/top_manager.h"
#include "sandbox/services/xdm_service.h"
#include "support/journey.h"
#include "ui/widgets/ui_toggle.h"

namespace {

struct MiniXocDia : Journey {
    void openWindow()
    {
        tap("miniGames");
        wait(1);
        tap("launchXDM");
        wait(3);
        if (!isShown("xdmDoor1")) { // the first tap fetched the game
            tap("miniGames");
            wait(1);
            tap("launchXDM");
        }
        ASSERT_TRUE(waitFor("xdmDoor1"));
        wait(1);
    }
    void waitForBetting(bool isBetting)
    {
        // Polls the server's phase, so it returns at once when that phase is already running and
        // does not wait for the next round.
        waitUntil([&] { return service.isBetting() == isBetting; }, 60);
        wait(isBetting ? 2.5 : 0.5); // the bowl shakes before the bets are taken
    }

    sandbox::XdmService& service = sandbox.service<sandbox::XdmService>();
};

TEST_F(MiniXocDia, ARoundOverTheLobbyWithItsRoadHistoryAndTopLists)
{
    service.botsPlay = false;
    service.seconds = {.bet = 10, .afterResult = 10};
    startLoggedIn();
    openWindow();
    EXPECT_EQ(sandbox.game.requestCount("xdm", 1), 1);
    EXPECT_EQ(label("xdmRound"), "#" + service.roundId());
    shot("xdm_1_open");

    waitForBetting(true);
    // Both stakes leave the balance as they are placed: 12,450,000 - 10,000 - 1,000 = 12,439,000.
    tap("xdmStake10000");
    tap("xdmDoor1");
    tap("xdmStake1000");
    tap("xdmDoor5");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("xdm", 5), R"({"betValue":1000,"betType":5})");
    EXPECT_EQ(label("xdmDoor1/own") + " " + label("xdmDoor1/total") + " " + label("xdmDoor5/count"), "10.000 10.000 1");
    EXPECT_EQ(clientConfigs().User->money(), 12'439'000);
    shot("xdm_2_bets");

    // Read before the result, since the road may already hold such rounds; only the growth by one
    // is checked.
    const int oddRoundsWithThreeOnes = label("roadCount4").toInt();
    // Three ones and a zero make an odd round: doors 2 and 5 win, door 1 loses. The 1,000 on door
    // 5 brings 4,000 with the stake in it, so 12,439,000 becomes 12,443,000.
    service.nextCoins = {1, 1, 1, 0};
    waitForBetting(false);
    wait(1.5);
    EXPECT_TRUE(isShown("xdmDoor2/won") && isShown("xdmDoor5/won") && !isShown("xdmDoor1/won"));
    EXPECT_EQ(label("xdmDoor5/winValue"), "+4.000");
    EXPECT_FALSE(isShown("xdmDoor1/winValue"));
    EXPECT_EQ(clientConfigs().User->money(), 12'443'000);
    EXPECT_EQ(label("roadCount4").toInt(), oddRoundsWithThreeOnes + 1) << "the round joins the road";
    shot("xdm_3_result");

    tap("xdmHistory");
    wait(1.5);
    shot("xdm_4_history");
    tap("close");
    wait(0.5);
    tap("xdmTopHonor");
    wait(1.5);
    shot("xdm_5_top");
    tap("close");
    wait(0.5);
    tap("xdmTopTDN");
    wait(1.5);
    tap("close");
    wait(0.5);

    tap("close");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("xdm", 2), 1);
    EXPECT_FALSE(isShown("xdmDoor1"));
    openWindow();
    EXPECT_EQ(sandbox.game.requestCount("xdm", 1), 2) << "every opening joins again";
}

TEST_F(MiniXocDia, AllInStakesTheWholeBalanceAndARefusalOffersToTopUp)
{
    language = "ca";
    service.botsPlay = false;
    startLoggedIn();
    openWindow();
    waitForBetting(true);
    tap("xdmAllIn");
    EXPECT_TRUE(qobject_cast<UIToggle*>(driver.find("xdmAllIn"))->isSelected());
    // Set before the tap, as it answers the next such request. The balance must then stay whole,
    // unlike after an accepted bet.
    sandbox.game.failNext("xdm", 5, ErrorMessage::notEnoughMoney, "Not enough money");
    tap("xdmDoor3");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("xdm", 5), R"({"betValue":12450000,"betType":3})");
    EXPECT_TRUE(isShown("ok") && isShown("cancel"));
    shot("xdm_ca_refused");
    tap("cancel");
    wait(0.5);
    EXPECT_EQ(clientConfigs().User->money(), 12'450'000);
    // Picking a fixed stake releases the all-in toggle, so the next bet is 1,000 and not the
    // balance again.
    tap("xdmStake1000");
    EXPECT_FALSE(qobject_cast<UIToggle*>(driver.find("xdmAllIn"))->isSelected());
    tap("xdmDoor2");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("xdm", 5), R"({"betValue":1000,"betType":2})");
    shot("xdm_ca_bet");
}

TEST_F(MiniXocDia, AStatePushRedrawsTheWindowAndCancelsTheReset)
{
    service.botsPlay = false;
    startLoggedIn();
    openWindow();
    // Door 3 is absent from the totals and must read 0, and the timer shows the current time, 12,
    // not the end time.
    server().push("xdm", 8,
                  XDM8Response{.match_id = "77",
                               .end_time = 15000,
                               .current_time = 12,
                               .game_state = 1,
                               .total_bet_cell = "1:500|2:0",
                               .history = "bad"});
    wait(0.5);
    EXPECT_EQ(label("xdmRound") + " " + label("xdmDoor1/total") + " " + label("xdmDoor3/total"), "#77 500 0");
    EXPECT_EQ(label("xdmTimer"), "12");
    EXPECT_EQ(label("roadCount0"), "0") << "a history without three pieces leaves the road empty";
    server().push("xdm", 8, XDM8Response{.match_id = "78", .current_time = -5, .game_state = 0});
    wait(0.5);
    EXPECT_FALSE(isShown("xdmNextRound")) << "no countdown below 0";
}

TEST_F(MiniXocDia, BalancesStayExactThroughDropsInEveryPhaseSoak)
{
    service.seconds = {.bet = 9, .afterResult = 8};
    startLoggedIn();
    openWindow();
    int bets = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        waitForBetting(true);
        // The remainder picks the phase of the drop: 0 while betting, 1 once bets close, 2 three
        // seconds later, 3 none. Round 5 drops in the second.
        if (round % 4 == 0)
            sandbox.game.dropAll();
        waitUntil([&] { return sandbox.game.connections(sandbox::XdmService::audience).size() == 1; }, 30);
        frames(10);
        // Reconnecting may outlast the betting, so the phase is asked again, and a bet counts only
        // when it is tapped.
        if (service.isBetting()) {
            tap(round % 5 == 0 ? "xdmStake10000" : "xdmStake1000");
            // Doors run from 1 to 6: round 7 stakes 1,000 on door 2.
            tap("xdmDoor" + QString::number(round % 6 + 1));
            ++bets;
        }
        waitForBetting(false);
        if (round % 4 == 1)
            sandbox.game.dropAll();
        wait(3);
        if (round % 4 == 2)
            sandbox.game.dropAll();
        waitUntil([&] { return sandbox.game.connections(sandbox::XdmService::audience).size() == 1; }, 30);
        wait(1);
        ASSERT_EQ(clientConfigs().User->money(), account().user.m);
    }
    // Without this floor, rounds with no bets would also keep the balances equal.
    EXPECT_GT(bets, 150);
}

} // namespace
