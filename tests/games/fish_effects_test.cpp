#include "games/fish/fish_seat_panel.h"
#include "games/fish/frame_animation.h"
#include "games/fish/sea_bubbles.h"
#include "support/kit_test.h"
#include "ui/bundles/load_asset_bundle.h"

namespace {

struct FishEffects : KitTest {
    FrameAnimation* animation(const QByteArray& properties)
    {
        return show<FrameAnimation>("import Portal.Fish\nFrameAnimation { width: 50; height: 50; timePerTexture: 0.09; "
                                    "frames: ['emoji/🐟', 'emoji/🐠', 'emoji/🐡']; " +
                                    properties + " Picture { objectName: 'frame'; anchors.fill: parent } }");
    }
    QObject owner; // of the callbacks
    bool frameShown(FrameAnimation* animation) { return animation->findChild<QQuickItem*>("frame")->isVisible(); }
};

TEST_F(FishEffects, FramesLoopRestOrPlayOnce)
{
    FrameAnimation* looping = animation("");
    wait(0.35);
    EXPECT_EQ(looping->currentIndexTexture(), 0) << "round again with no rest";
    EXPECT_TRUE(frameShown(looping));

    // With a rest of a second it hides for just over a second after each round.
    FrameAnimation* resting = animation("delayTime: 1;");
    wait(0.35);
    EXPECT_TRUE(resting->isDelay());
    EXPECT_FALSE(frameShown(resting));
    wait(0.9);
    EXPECT_FALSE(frameShown(resting));
    wait(0.125);
    EXPECT_TRUE(frameShown(resting));
    EXPECT_EQ(resting->currentIndexTexture(), 0);

    FrameAnimation* once = animation("once: true;");
    wait(0.25);
    EXPECT_FALSE(once->isFinished());
    EXPECT_EQ(once->currentIndexTexture(), 2);
    wait(0.1);
    EXPECT_TRUE(once->isFinished());
    EXPECT_FALSE(frameShown(once));
    wait(1);
    EXPECT_FALSE(frameShown(once)) << "it stays over";
    once->restart();
    EXPECT_TRUE(frameShown(once));
}

TEST_F(FishEffects, BubblesRiseInBurstsOfFiveSecondsAtAWhile)
{
    initBundles();
    bool mounted = false;
    LoadAssetBundle::DownloadAssetBundle("scene/banca", {.done = {&owner, [&] { mounted = true; }}});
    ASSERT_TRUE(waitUntil([&] { return mounted; }));
    auto* bubbles = show<SeaBubbles>("import Portal.Fish\nSeaBubbles { width: 1280; height: 720 }");
    wait(4.9);
    EXPECT_EQ(bubbles->bubbleCount(), 0) << "five seconds at least before the first";
    ASSERT_TRUE(waitUntil([&] { return bubbles->bubbleCount() > 0; }, 5.2));
    wait(4);
    EXPECT_GT(bubbles->bubbleCount(), 5) << "one every quarter of a second";
    EXPECT_TRUE(waitUntil([&] { return bubbles->bubbleCount() == 0; }, 4)) << "each goes within 2.4 s of the last";
}

TEST_F(FishEffects, SeatPanelCountsShowsItsWinsAndPointsOutThePlayer)
{
    auto* panel =
        show<FishSeatPanel>("import Portal.Fish\nFishSeatPanelLayout { seat: 1; x: 300; y: 300; visible: true }");
    const auto shown = [this](const char* name) { return isShown(name + QString("1")); };

    panel->SetInfoUser("A name of fifteen", 3, 500, 100, true, "You");
    EXPECT_EQ(textOf("seatName1"), "A name of ..");
    EXPECT_EQ(textOf("seatVip1"), "VIP 3");
    EXPECT_EQ(textOf("seatCoins1"), "500") << "at once, with no counting";
    EXPECT_EQ(textOf("seatBet1"), "100");
    EXPECT_TRUE(shown("seatYouHere"));
    wait(2);
    panel->SetInfoUser("A name", 3, 500, 100, true, "You");
    wait(2);
    EXPECT_TRUE(shown("seatYouHere")) << "three seconds from the second filling";
    wait(1.1);
    EXPECT_FALSE(shown("seatYouHere"));

    panel->SetInfoUserXu(1500);
    wait(0.25);
    const Money halfway = textOf("seatCoins1").remove('.').toLongLong();
    EXPECT_GT(halfway, 500);
    EXPECT_LT(halfway, 1500);
    wait(0.3);
    EXPECT_EQ(textOf("seatCoins1"), "1.500");

    panel->ShowHighScoreEffect(12'000);
    EXPECT_EQ(textOf("seatHighScoreAmount1"), "12.000");
    wait(1.5);
    panel->ShowHighScoreEffect(30'000);
    wait(1.9);
    EXPECT_TRUE(shown("seatHighScore")) << "two seconds after the last";
    wait(0.2);
    EXPECT_FALSE(shown("seatHighScore"));
    panel->ShowJackpotEffect(5'000'000);
    wait(2.9);
    EXPECT_TRUE(shown("seatJackpot"));
    wait(0.2);
    EXPECT_FALSE(shown("seatJackpot"));

    // A computer player has no VIP level and is not pointed out.
    panel->SetInfoUser("Bot Dara", std::nullopt, 8000, 10, false, "Computer");
    EXPECT_EQ(textOf("seatVip1"), "");
    EXPECT_FALSE(shown("seatYouHere"));
    // Hidden, it stops counting and shows nothing.
    panel->SetInfoUserXu(9000);
    panel->setVisible(false);
    wait(1);
    panel->setVisible(true);
    EXPECT_EQ(textOf("seatCoins1"), "");
}

} // namespace
