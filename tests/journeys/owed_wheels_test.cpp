#include "core/string_class.h"
#include "engine/geometry.h"
#include "sandbox/services/daily_wheel_service.h"
#include "sandbox/services/zodiac_service.h"
#include "support/journey.h"

namespace {

using sandbox::DailyWheelService;
using sandbox::ZodiacService;

struct OwedWheels : Journey {
    void owe(bool spin, int zodiacSpins)
    {
        account().user.spin = spin;
        account().user.chd = zodiacSpins;
    }
    DailyWheelService& daily = sandbox.service<DailyWheelService>();
    ZodiacService& zodiac = sandbox.service<ZodiacService>();
};

TEST_F(OwedWheels, ALoginOwingBothPaysEachOnceAndThenShowsTheMiniGames)
{
    owe(true, 1);
    startLoggedIn();
    ASSERT_TRUE(waitFor("zodiacSpin", 3));
    EXPECT_FALSE(isShown("miniGames")) << "the mini games wait for the zodiac";
    shot("zodiac_1_owed");

    zodiac.nextSign = 11; // 50.000 Gem and 50 EXP
    const Money before = user().m;
    tap("zodiacSpin");
    tap("zodiacSpin");
    wait(2);
    EXPECT_EQ(sandbox.game.requestCount("chd", 0), 1);
    wait(3.2);
    EXPECT_DOUBLE_EQ(angleOf(driver.find("zodiacWheel")), -1470);
    EXPECT_TRUE(sees("+50.000 Gem"));
    EXPECT_TRUE(sees("+50 EXP"));
    EXPECT_EQ(user().m, before + 50'000);
    shot("zodiac_2_prize");
    wait(6.5);
    EXPECT_FALSE(isShown("zodiacSpin"));
    EXPECT_TRUE(isShown("miniGames"));

    ASSERT_TRUE(isShown("dailySpin"));
    daily.nextSector = 3;
    tap("dailySpin");
    tap("dailySpin");
    wait(2);
    shot("daily_1_turning");
    wait(3.5);
    EXPECT_EQ(sandbox.game.requestCount("spd", 1), 1);
    EXPECT_DOUBLE_EQ(angleOf(driver.find("dailyWheel")), 3 * 36 - 1800 + 18);
    EXPECT_TRUE(sees("Today's wheel gives you 10 EXP."));
    shot("daily_2_prize");
    tapAndRest("ok");
    EXPECT_FALSE(isShown("dailySpin"));

    startLoggedIn();
    wait(2);
    EXPECT_FALSE(isShown("dailySpin") || isShown("zodiacSpin")) << "each was owed once";
    EXPECT_TRUE(isShown("miniGames"));
}

TEST_F(OwedWheels, AFailedSpinOfEitherWheelIsReported)
{
    owe(true, 1);
    startLoggedIn();
    ASSERT_TRUE(waitFor("zodiacSpin", 3));
    sandbox.game.failNext("chd", 0, 1, "The stars are not ready");
    tap("zodiacSpin");
    wait(1);
    EXPECT_TRUE(sees("The stars are not ready"));
    tapAndRest("ok");
    tap("zodiacSpin");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("chd", 0), 1) << "the page stays locked until it is shown again";
    tapAndRest("close");
    EXPECT_TRUE(isShown("miniGames"));

    sandbox.game.failNext("spd", 1, 1, "The wheel is closed for today");
    tap("dailySpin");
    wait(1);
    EXPECT_TRUE(sees("The wheel is closed for today"));
    tapAndRest("ok");
    tap("dailySpin");
    wait(6);
    EXPECT_EQ(sandbox.game.requestCount("spd", 1), 2) << "a failed spin unlocks it";
}

TEST(ZodiacPrize, NamesEachPartOfThePrize)
{
    const CHD0_Response prize{std::nullopt, {}, 10, 50'000, 0};
    EXPECT_EQ(prize.GetResult("Gem", "Gom"), "+50.000 Gem\n+10 EXP");
    EXPECT_EQ(CHD0_Response{}.GetResult("Gem", "Gom"), "");
}

} // namespace
