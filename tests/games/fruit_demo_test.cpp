// The showcase ring of the fruit machine: it runs its light by itself and stops on its index.
#include "games/slots/fruit/mari_slots_main_view_demo.h"
#include "support/kit_test.h"

namespace {

struct FruitDemo : KitTest {};

TEST_F(FruitDemo, RunsItsLightThroughItsPhasesAndStopsOnItsIndex)
{
    auto* demo = show<MariSlotsMainViewDemo>("import Portal.Slots\nMariSlotsMainViewDemoLayout { index: 9 }");
    ASSERT_TRUE(demo);
    tap("demoPlay");
    EXPECT_TRUE(demo->isSpinning());
    tap("demoPlay"); // ignored while it spins
    // The waits bracket the spin: still running after 1 second, over after 6.
    wait(1);
    EXPECT_TRUE(demo->isSpinning());
    wait(5);
    EXPECT_FALSE(demo->isSpinning());
    wait(1);
    const auto* stop = qobject_cast<MariSlotsItemView*>(driver.find("demoCell9"));
    ASSERT_TRUE(stop);
    EXPECT_TRUE(stop->isLit()) << "the stop cell blinks";
    EXPECT_FALSE(qobject_cast<MariSlotsItemView*>(driver.find("demoCell3"))->isLit());
}

} // namespace

TEST(FruitRules, TheShowcaseSpinTakesEveryStepWithNoPauseBeforeTheLast)
{
    const fruit::SpinTiming timing{.timeStart = 0.2, .offsetStart = 0.03, .timeStop = 0.5};
    // 0.2 / 0.03 is about 6.67, and only the whole steps count.
    EXPECT_EQ(timing.startSteps(), 6);
    const QList<double> times = fruit::demoSpinTimes(5 + 3 * 24, 8, timing);
    ASSERT_EQ(times.size(), 77);
    EXPECT_NEAR(times[1], 0.2, 1e-9);
    // Each speeding step is 0.03 shorter than the one before: 0.2 - 5 * 0.03 = 0.05.
    EXPECT_NEAR(times[6] - times[5], 0.05, 1e-9);
    // The last gap is 6/8 of the way from 0.015 to 0.5, about 0.379, with nothing added after it.
    EXPECT_NEAR(times[76] - times[75], 0.015 + 6 * (0.5 - 0.015) / 8, 1e-9);
}
