/*
 * Spins the lucky wheel's three wheels with sectors chosen on the server and checks where they
 * stop, what they pay and when the spin button is usable again. The tests set the free turns,
 * balance or sectors first, open the window through openWheel and then compare the client's
 * balance with the server's account. Failed, unanswered and interrupted spins are covered too, as
 * is the order of two mini game windows on the screen.
 */
#include "core/string_class.h"
#include "engine/geometry.h"
#include "games/minigames/luckywheel/vqmm_main_view.h"
#include "sandbox/services/lucky_wheel_service.h"
#include "sandbox/services/pot_service.h"
#include "support/journey.h"

namespace {

using sandbox::LuckyWheelService;

struct LuckyWheel : Journey {
    void openWheel()
    {
        // The first tap may only fetch the game, so a second follows if the window is not there
        // yet. ASSERT_TRUE requires a function that returns void.
        tapAndRest("tileVQMM");
        if (!isShown("wheelSpin"))
            tapAndRest("tileVQMM");
        ASSERT_TRUE(waitFor("wheelSpin"));
        wait(1);
    }
    double angleOfWheel(const QString& name) { return angleOf(driver.find(name)); }

    LuckyWheelService& wheel = sandbox.service<LuckyWheelService>();
};

TEST_F(LuckyWheel, TurnsEachWheelToTheServersSectorAndPaysItsPrizes)
{
    startLoggedIn();
    openWheel();
    EXPECT_TRUE(sees("Free: 1"));
    shot("luckywheel_1_open");

    wheel.nextSectors = {5, 3, 0}; // 10.000 Gem, 1.000 Gom, a free turn
    const Money before = user().m;
    tap("wheelSpin");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("spn", 3), R"({"roomId":71,"bet":5000})") << "the free turn is the server's";
    EXPECT_FALSE(isUsable("wheelSpin"));
    wait(2);
    shot("luckywheel_2_turning");
    wait(3);
    // Each wheel makes five turns backwards and stops in the middle of its sector. Sectors are 30
    // degrees wide on the big wheel and 45 on the others: -1800 + 5 * 30 + 15 = -1635, -1800 + 3 *
    // 45 + 22.5 = -1642.5 and -1800 + 22.5 = -1777.5.
    EXPECT_DOUBLE_EQ(angleOfWheel("wheelBig"), -1635);
    EXPECT_DOUBLE_EQ(angleOfWheel("wheelSmall"), -1642.5);
    EXPECT_DOUBLE_EQ(angleOfWheel("wheelSmallest"), -1777.5);
    EXPECT_TRUE(sees("Free: 1")) << "one used, one won";
    EXPECT_TRUE(sees("+10.000 Gem"));
    EXPECT_EQ(user().m, before + 10'000);
    shot("luckywheel_3_stopped");
    wait(2);
    EXPECT_TRUE(isUsable("wheelSpin"));

    wheel.nextSectors = {11, 6, 2};
    tap("wheelSpin");
    wait(0.5);
    EXPECT_EQ(textOf("balance"), StringClass::FormatFormMoney(before + 10'000)) << "the free turn cost nothing";
    wait(6.5);
    EXPECT_TRUE(sees("Free: 0"));
    expectBalancesAsTheServer();

    tapAndRest("wheelHistory");
    wait(1);
    EXPECT_TRUE(sees("10.000 Gem, 1.000 Gom, 1 free spin"));
    shot("luckywheel_6_history");
}

TEST_F(LuckyWheel, ClosingMidSpinStillPaysAndAJackpotIsAnnounced)
{
    startLoggedIn();
    // Without a free turn the spin is paid for, and the stake feeds the pot.
    wheel.freeTurns[account().user.userId] = 0;
    openWheel();
    const Money pot = sandbox.service<sandbox::PotService>().change("spn").money[0];
    wheel.nextSectors = {3, 6, 2}; // the jackpot
    tap("wheelSpin");
    wait(1);
    tap("close");
    wait(8);
    EXPECT_EQ(user().m, account().user.m);
    // Two percent of the stake of 5.000 join the pot before it is won, so the winner gets 100 more
    // than the pot read before the spin.
    EXPECT_EQ(sandbox.service<sandbox::PotService>().winners.first().jp, pot + 5000 * 2 / 100);
    openWheel();
    EXPECT_TRUE(isUsable("wheelSpin"));
}

TEST_F(LuckyWheel, ShortOfMoneyAndWithoutATurnNothingIsSent)
{
    startLoggedIn();
    wheel.freeTurns[account().user.userId] = 0;
    account().user.m = 1000;
    // The balance was changed on the server after the first login, so a second one brings the
    // 1.000 to the client. That is less than the 5.000 a spin costs.
    startLoggedIn();
    openWheel();
    tap("wheelSpin");
    wait(1);
    EXPECT_TRUE(sees("You don't have enough Gem"));
    shot("luckywheel_4_not_enough");
    EXPECT_EQ(sandbox.game.requestCount("spn", 3), 0);
    tapAndRest("ok");
    EXPECT_TRUE(isUsable("wheelSpin"));
}

TEST_F(LuckyWheel, AFailedOrLostSpinUnlocksTheWheel)
{
    startLoggedIn();
    openWheel();
    sandbox.game.failNext("spn", 3, 1, "The wheel is resting");
    tap("wheelSpin");
    wait(1);
    EXPECT_TRUE(sees("The wheel is resting"));
    tapAndRest("ok");
    EXPECT_TRUE(isUsable("wheelSpin"));

    // The empty handler swallows the request, so the spin gets neither a result nor an error and
    // the button stays locked.
    sandbox.game.scriptNext("spn", 3, [](const sandbox::Call&) {});
    tap("wheelSpin");
    wait(1);
    EXPECT_FALSE(isUsable("wheelSpin"));
    tap("close");
    openWheel();
    EXPECT_TRUE(isUsable("wheelSpin")) << "entering again unlocks a spin that was never answered";
}

TEST_F(LuckyWheel, StandsOverMiniPokerAndTradesPlacesByItsCover)
{
    startLoggedIn();
    tapAndRest("tilePokerMini");
    if (!isShown("pokerPlay"))
        tapAndRest("tilePokerMini");
    // The tile lies under the window; the launcher floats above it.
    tapAndRest("miniGames");
    tapAndRest("launchVQMM");
    if (!isShown("wheelSpin")) {
        tapAndRest("miniGames");
        tapAndRest("launchVQMM");
    }
    ASSERT_TRUE(waitFor("wheelSpin"));
    drag("windowVQMM/titleBar", 160, 340); // clear of the middle of the window below
    EXPECT_TRUE(isShown("windowPokerMini/selectCover"));
    EXPECT_FALSE(isShown("windowVQMM/selectCover"));
    shot("luckywheel_5_over_poker");
    tapAndRest("windowPokerMini/selectCover");
    EXPECT_TRUE(isShown("windowVQMM/selectCover"));
    EXPECT_FALSE(isShown("windowPokerMini/selectCover"));
    tap("pokerPlay");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("pkm", 3), 1) << "the window in front takes the taps";
}

TEST_F(LuckyWheel, BalancesHoldOverTwoHundredSpinsThroughDrops)
{
    startLoggedIn();
    openWheel();
    for (int spin = 0; spin < 200; ++spin) {
        ASSERT_TRUE(waitUntil([&] { return isUsable("wheelSpin"); }, 20)) << "spin " << spin;
        tap("wheelSpin");
        // This holds for spins 3, 13, 23 and so on up to 193, which makes 20 drops.
        if (spin % 10 == 3) { // mid-spin
            wait(2);
            sandbox.game.dropAll();
            waitUntil([&] { return sandbox.game.requestCount("spn", 99) + sandbox.game.requestCount("spn", 0) > 0; });
        }
        wait(0.5);
    }
    waitUntil([&] { return isUsable("wheelSpin"); }, 20);
    wait(1);
    expectBalancesAsTheServer();
    EXPECT_GE(sandbox.game.requestCount("spn", 3), 170) << "a tap as the connection drops is lost with it";
}

TEST(LuckyWheelResult, ColoursTheFirstPrizeAndMarksEveryRealAmount)
{
    // Pattern and values stay apart, so the tags in the second prize's name are kept as plain data
    // and only the pattern carries colours.
    const auto [pattern, values] =
        VQMMMainView::resultText({{0, 0, {0, 1, "1 Gem"}}, {3, 1, {1, 500, "500 <b>Gom</b>"}}});
    EXPECT_EQ(pattern, "<color=#00ff00>{0}</color>\n<color=#ffff00>+{1}</color>");
    EXPECT_EQ(values, QStringList({"1 Gem", "500 <b>Gom</b>"}));
}

} // namespace
