/*
 * Plays the fish game's effects step by step and checks what is on the screen at chosen moments.
 * Each test builds its items from a line of QML with show, moves time on with wait or frames, and
 * then reads opacity, position, scale or text. The waits within a test add up, so adding or
 * changing one shifts the checks after it. Most are set just before and just after a moment of
 * change, which pins down its time without asking for an exact frame.
 */
#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/widgets/picture.h"
#include "games/fish/change_alpha.h"
#include "games/fish/fish_seat_panel.h"
#include "games/fish/frame_animation.h"
#include "games/fish/loading_panel.h"
#include "games/fish/particles.h"
#include "games/fish/sea.h"
#include "support/kit_test.h"
#include "ui/bundles/load_asset_bundle.h"

namespace {

// Builds a FrameAnimation in either of its two layouts and reads back which frame is on the
// screen, so that one test body can check both.
struct FishEffects : KitTest {
    // With one picture that takes each frame in turn, or with a picture of each frame, as the sea's nets have.
    FrameAnimation* animation(const QByteArray& properties, bool held = false, bool framesLater = false)
    {
        // The Repeater's three pictures match the three frames that the tests give.
        const QByteArray pictures =
            held ? "Repeater { model: 3; Picture { required property int index; objectName: 'frame' + index; "
                   "anchors.fill: parent } }"
                 : "Picture { objectName: 'frame'; anchors.fill: parent }";
        const QByteArray frames = framesLater ? "" : "frames: ['emoji/🐟', 'emoji/🐠', 'emoji/🐡']; ";
        return show<FrameAnimation>(
            "import Portal.Fish\nFrameAnimation { width: 50; height: 50; timePerTexture: 0.09; " + frames + properties +
            " " + pictures + " }");
    }
    QObject owner; // of the callbacks
    // The frame on the screen, or nothing; never two at once.
    QString shownFrame(FrameAnimation* animation)
    {
        QStringList shown;
        for (QQuickItem* item : animation->childItems())
            if (auto* picture = qobject_cast<Picture*>(item);
                picture && picture->isVisible() && picture->shownIn()->isVisible())
                shown.append(picture->source());
        EXPECT_LE(shown.size(), 1);
        // value(0) gives an empty string for an empty list, where first() would assert, and
        // frameShown relies on that.
        return shown.value(0);
    }
    bool frameShown(FrameAnimation* animation) { return !shownFrame(animation).isEmpty(); }
};

TEST_F(FishEffects, FramesLoopRestOrPlayOnce)
{
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "a picture of each frame" : "one picture");
        FrameAnimation* looping = animation("", held);
        EXPECT_EQ(shownFrame(looping), "emoji/🐟");
        // Each frame lasts 0.09 seconds, so 0.1 reaches the second one. The next wait makes 0.35,
        // past the whole round of three and back on the first frame.
        wait(0.1);
        EXPECT_EQ(shownFrame(looping), "emoji/🐠");
        wait(0.25);
        EXPECT_EQ(looping->currentIndexTexture(), 0) << "round again with no rest";
        EXPECT_EQ(shownFrame(looping), "emoji/🐟");

        // With a rest of a second it hides for just over a second after each round.
        FrameAnimation* resting = animation("delayTime: 1;", held);
        // Counted from the start, the checks fall at 0.35 seconds, when the round is over and the
        // rest has begun, at 1.25, when the rest still lasts, and at 1.375, when the first frame
        // is back.
        wait(0.35);
        EXPECT_TRUE(resting->isDelay());
        EXPECT_FALSE(frameShown(resting));
        wait(0.9);
        EXPECT_FALSE(frameShown(resting));
        wait(0.125);
        EXPECT_TRUE(frameShown(resting));
        EXPECT_EQ(resting->currentIndexTexture(), 0);

        FrameAnimation* once = animation("once: true;", held);
        // Three frames take at least 0.27 seconds, so at 0.25 the last one still shows, and at
        // 0.35 the round is over.
        wait(0.25);
        EXPECT_FALSE(once->isFinished());
        EXPECT_EQ(once->currentIndexTexture(), 2);
        EXPECT_EQ(shownFrame(once), "emoji/🐡");
        wait(0.1);
        EXPECT_TRUE(once->isFinished());
        EXPECT_FALSE(frameShown(once));
        wait(1);
        EXPECT_FALSE(frameShown(once)) << "it stays over";
        once->restart();
        EXPECT_EQ(shownFrame(once), "emoji/🐟");
        once->setFrames({"emoji/🦀", "emoji/🦐", "emoji/🦑"});
        EXPECT_EQ(shownFrame(once), "emoji/🦀") << "new frames start it again";
        wait(0.1);
        EXPECT_EQ(shownFrame(once), "emoji/🦐");

        // One that its owner steps takes no time of its own.
        FrameAnimation* stepped = animation("once: true; steppedByOwner: true;", held);
        wait(0.5);
        EXPECT_EQ(shownFrame(stepped), "emoji/🐟");
        // Each step of 0.1 is longer than a frame's 0.09 and so moves on by one frame; the third
        // goes past the last frame and finishes the animation.
        stepped->advance(0.1);
        EXPECT_EQ(shownFrame(stepped), "emoji/🐠");
        stepped->advance(0.1);
        stepped->advance(0.1);
        EXPECT_TRUE(stepped->isFinished());
        EXPECT_FALSE(frameShown(stepped));

        // One given its frames only as it is spawned, as the sea's nets are, shows them all the same.
        FrameAnimation* later = animation("once: true; steppedByOwner: true;", held, true);
        EXPECT_FALSE(frameShown(later));
        later->setFrames({"emoji/🦀", "emoji/🦐", "emoji/🦑"});
        EXPECT_EQ(shownFrame(later), "emoji/🦀");
    }
}

TEST_F(FishEffects, AKillsRewardRisesEasingOutAndFadesAtTheEndOfItsRise)
{
    Sea* sea = show<Sea>("import Portal.Fish\nSea { width: 1280; height: 720 }");
    // The spot is given in the sea's world units, while the label's position is that spot times
    // fish::worldUnit.
    sea->showReward({1, 0}, 1500);
    auto* label = sea->findChild<Label*>();
    ASSERT_TRUE(label);
    EXPECT_EQ(localPosition(label), QPointF(fish::worldUnit, 0)) << "where the fish died";
    wait(0.6);
    // The rise takes 1.2 seconds and eases out as a cubic: halfway in time it has covered 1 -
    // 0.125 of the 60, which is 52.5.
    EXPECT_NEAR(localPosition(label).y(), 60 * (1 - std::pow(0.5, 3)), 0.01) << "half its time, most of its way";
    EXPECT_EQ(label->opacity(), 1);
    wait(0.6);
    EXPECT_EQ(localPosition(label), QPointF(fish::worldUnit, 60));
    // The fade outlasts the rise: it runs from 1.0 to 1.4 seconds. At 1.2 it is half done in time,
    // and its quadratic easing leaves 0.25 of the opacity.
    EXPECT_NEAR(label->opacity(), std::pow(0.5, 2), 0.01) << "half its fading time, most of the way out";
    wait(0.175);
    EXPECT_GT(label->opacity(), 0);
    wait(0.025);
    // Taken back, it stays shown, showing nothing, and the next reward of the same sum takes it as it is.
    EXPECT_EQ(label->opacity(), 0) << "gone as it fades out";
    sea->showReward({-1, 0}, 1500);
    // A single label after two rewards shows that the first was used again, so its opacity and
    // position must both be set afresh.
    EXPECT_EQ(sea->findChildren<Label*>().size(), 1);
    EXPECT_EQ(label->opacity(), 1);
    EXPECT_EQ(localPosition(label), QPointF(-fish::worldUnit, 0));
}

// A hit's grow and a death's grow and fade go by the fish's own time, which a slowing hit halves; its picture's blink
// and spin go by the clock's.
TEST_F(FishEffects, AHitAndADeathGoByTheFishsTimeAndThePictureByTheClocks)
{
    Sea* sea = show<Sea>("import Portal.Fish\nSea { width: 1280; height: 720 }");
    const auto outQuad = [](double t) { return 1 - (1 - t) * (1 - t); };
    const QEasingCurve bounce(QEasingCurve::OutBounce);
    for (const double rate : {1.0, 0.5}) {
        SCOPED_TRACE(rate);
        sea->clear();
        SeaFish* hit = sea->spawnFish({.id = 1, .mul = 2, .bullet = 4}, {-2, 0}, 0);
        SeaFish* dying = sea->spawnFish({.id = 1, .mul = 2, .bullet = 4}, {2, 0}, 0);
        if (rate != 1) {
            hit->slow();
            dying->slow();
        }
        frames(1);
        // The blink and the spin are read from the body, the grow and the fade from the fish
        // itself. That split lets the two run on different times.
        auto* hitBody = hit->findChild<QQuickItem*>("body");
        auto* dyingBody = dying->findChild<QQuickItem*>("body");
        EXPECT_FALSE(hit->takeHit(false));
        EXPECT_EQ(hitBody->opacity(), 0.45);
        dying->die();
        // Read before the spin's first frame, as the spin is measured from here. It ends at -tail
        // - 540: from 30 degrees, at -570.
        const double tail = dyingBody->rotation();
        int done = 0;
        // To the frame on which it has faded out, after which the sea takes it back.
        for (const int frame : {1, 4, 7, 8, 10, 12, 16, 24, 32, 34, 68}) {
            const double seconds = frame * Clock::frameSeconds;
            const double fishSeconds = seconds * rate;
            // At full rate the fade ends on frame 34, at half rate on frame 68. Past that the fish
            // has been taken back, and its values would no longer be those of its death.
            if (frame > 34 / rate)
                break;
            // The list holds frames counted from the hit, so the step is the difference: exchange
            // returns the last one reached, and from 4 to 7 three frames are run.
            frames(frame - std::exchange(done, frame));
            // The blink climbs from 0.45 to 1 in 0.18 seconds of the clock, whatever the fish's
            // rate.
            EXPECT_NEAR(hitBody->opacity(), seconds >= 0.18 ? 1 : 0.45 + 0.55 * outQuad(seconds / 0.18), 1e-9) << frame;
            // The grow takes 0.4 of the fish's seconds, so a slowed fish needs 0.8 of the clock's
            // to reach its full 1.0625.
            const double grown = fishSeconds >= 0.4 ? 1 : bounce.valueForProgress(fishSeconds / 0.4);
            EXPECT_NEAR(hit->scale(), 1 + 0.0625 * grown, 1e-9) << frame;
            // Belly up, it spins a turn and a half from where its tail was, and from a quarter of a second on fades.
            const double spun = seconds >= 0.85 ? 1 : (seconds / 0.85) * (seconds / 0.85);
            EXPECT_NEAR(dyingBody->rotation(), tail - (2 * tail + 540) * spun, 1e-9) << frame;
            EXPECT_NEAR(dying->scale(), 1 + 0.2 * (fishSeconds >= 0.25 ? 1 : outQuad(fishSeconds / 0.25)), 1e-9)
                << frame;
            // The clamp holds the fade at nothing for the first quarter second, while the fish
            // grows, and at its end after 0.85. At 0.55 it is half done, and the opacity is 1 -
            // 0.75 = 0.25.
            const double fading = std::clamp((fishSeconds - 0.25) / 0.6, 0.0, 1.0);
            EXPECT_NEAR(dying->opacity(), 1 - (fading >= 1 ? 1 : outQuad(fading)), 1e-9) << frame;
        }
        EXPECT_EQ(dying->opacity(), 0) << "faded out";
    }
}

TEST_F(FishEffects, AFishKilledWhileTheSeaIsFrozenStillFadesAndGoes)
{
    Sea* sea = show<Sea>("import Portal.Fish\nSea { width: 1280; height: 720 }");
    sea->clear();
    SeaFish* fish = sea->spawnFish({.id = 1, .mul = 2, .bullet = 1}, {0, 0}, 0);
    frames(2);
    sea->freezing = true;
    frames(2);
    auto* body = fish->findChild<QQuickItem*>("body");
    const double tail = body->rotation();
    fish->die();
    // An unslowed fish fades out within 34 frames, so 60 would be ample if its time were running;
    // the full opacity below therefore comes from the freeze.
    frames(60);
    EXPECT_EQ(fish->opacity(), 1) << "its fade stands still with the sea";
    EXPECT_NE(body->rotation(), tail) << "while its picture spins by the clock";
    sea->freezing = false;
    frames(60);
    EXPECT_FALSE(sea->fishes().contains(fish)) << "at the thaw it fades, and the sea takes it back";
    EXPECT_FALSE(fish->isBodyShown());
}

TEST_F(FishEffects, BubblesRiseInBurstsOfFiveSecondsAtAWhileAndStopWhenHidden)
{
    // The bubble's picture is in this bundle, so the scene is built after the callback has
    // reported it mounted.
    initBundles();
    bool mounted = false;
    LoadAssetBundle::DownloadAssetBundle("scene/banca", {.done = {&owner, [&] { mounted = true; }}});
    ASSERT_TRUE(waitUntil([&] { return mounted; }));
    QQuickItem* sea = show("import Portal.Fish\nItem { width: 1280; height: 720; PS { anchors.centerIn: parent; "
                           "ParticleSystem { sprites: ['scene/banca/bubble']; emitEvery: 0.25; minLife: 1.6; "
                           "maxLife: 2.4 } } }");
    auto* wandering = sea->findChild<fish::PS*>();
    auto* bubbles = sea->findChild<fish::ParticleSystem*>();
    wait(4.9);
    EXPECT_EQ(bubbles->particleCount(), 0) << "five seconds at least before the first";
    // With the 4.9 seconds already gone, this allows for a wait of up to ten seconds before the
    // burst.
    ASSERT_TRUE(waitUntil([&] { return bubbles->isPlaying(); }, 5.2));
    // On a whole-numbered spot of the screen.
    const QPointF spot = localPosition(wandering);
    EXPECT_EQ(spot.x(), std::round(spot.x()));
    EXPECT_EQ(spot.y(), std::round(spot.y()));
    EXPECT_GE(spot.x(), -640);
    EXPECT_LE(spot.x(), 639);
    EXPECT_GE(spot.y(), -360);
    EXPECT_LE(spot.y(), 359);
    wait(4);
    // A bubble lives at least 1.6 seconds and one comes every 0.25, so at least six should be
    // alive by now.
    EXPECT_GT(bubbles->particleCount(), 5) << "one every quarter of a second";
    wait(1.1);
    EXPECT_FALSE(bubbles->isPlaying()) << "five seconds of them";
    // Stopping ends the emission alone: bubbles already out live on, for 2.4 seconds at the
    // longest.
    EXPECT_TRUE(waitUntil([&] { return bubbles->particleCount() == 0; }, 2.5)) << "each goes within its life";

    // Hidden mid-play, it stops at once and starts its wait again when shown.
    ASSERT_TRUE(waitUntil([&] { return bubbles->isPlaying(); }, 10.2));
    wandering->setVisible(false);
    EXPECT_FALSE(bubbles->isPlaying());
    EXPECT_EQ(bubbles->particleCount(), 0);
    wandering->setVisible(true);
    // Hiding drops the time already waited, so no burst may come within another five seconds.
    wait(4.9);
    EXPECT_FALSE(bubbles->isPlaying());
}

// Out from the centre, slowing as it goes, and fading over the end of its life; each at a size of its own within the
// system's, the picture drawn at the largest.
TEST_F(FishEffects, AParticleFliesOutEasingAndFadesAtTheEndOfItsLife)
{
    // Emitting every 10 seconds with a duration of 1 gives a single particle. Equal bounds for
    // life and distance leave its size as the one thing that varies.
    QQuickItem* holder = show("import Portal.Fish\nItem { width: 400; height: 400; ParticleSystem { "
                              "anchors.centerIn: parent; sprites: ['emoji/🫧']; emitEvery: 10; duration: 1; "
                              "minSize: 10; maxSize: 40; minLife: 1; maxLife: 1; minDistance: 100; "
                              "maxDistance: 100; direction: 0; startOpacity: 0.8; fadeTime: 0.5 } }");
    auto* system = holder->findChild<fish::ParticleSystem*>();
    system->Play();
    auto* particle = system->findChild<Picture*>();
    ASSERT_TRUE(particle);
    EXPECT_EQ(particle->size(), QSizeF(40, 40));
    // The picture is always laid out at the largest size, 40, and scaled down to the particle's
    // own: the smallest, 10, is a scale of 0.25.
    EXPECT_GE(particle->scale(), 0.25);
    EXPECT_LE(particle->scale(), 1);
    // The position is the top left corner of a picture 40 wide, so adding 20 gives its centre,
    // which scaling about the centre doesn't move.
    const auto at = [&] { return fromQt(system, particle->position() + QPointF(20, 20)); };
    EXPECT_EQ(at(), QPointF(0, 0));
    const auto easeOut = [](double t) { return t * (2 - t); };
    wait(0.5);
    // Halfway through its life it has gone 100 x 0.5 x 1.5 = 75, and at three quarters 93.75.
    EXPECT_NEAR(at().x(), 100 * easeOut(0.5), 0.01);
    EXPECT_NEAR(at().y(), 0, 0.01);
    EXPECT_DOUBLE_EQ(particle->opacity(), 0.8) << "not fading before the last half second";
    wait(0.25);
    EXPECT_NEAR(at().x(), 100 * easeOut(0.75), 0.01);
    // Half of the fading time has passed, which leaves a quarter of the starting opacity: 0.8 x
    // 0.25 = 0.2.
    EXPECT_NEAR(particle->opacity(), 0.8 * (1 - easeOut(0.5)), 0.01);
    EXPECT_EQ(system->particleCount(), 1);
    wait(0.25);
    EXPECT_EQ(system->particleCount(), 0) << "gone at the end of its life";
    EXPECT_FALSE(particle->isVisible());
}

TEST_F(FishEffects, SparklesBurstEachTimeTheirTimerComesRound)
{
    QQuickItem* glitter = show("import Portal.Fish\nPlayParticleByTime { timePlayParticle: 2; "
                               "SparkleBurst { objectName: 'a' } SparkleBurst { objectName: 'b' } }");
    auto* a = glitter->findChild<fish::ParticleSystem*>("a");
    auto* b = glitter->findChild<fish::ParticleSystem*>("b");
    // The timer comes round at 2 seconds, between the checks at 1.9 and 2.1. The burst is over by
    // 2.6, its sparkles are gone by 3.6, and at 4.1 the next burst is playing.
    wait(1.9);
    EXPECT_EQ(a->particleCount() + b->particleCount(), 0);
    wait(0.2);
    EXPECT_TRUE(a->isPlaying() && b->isPlaying()) << "every system it holds";
    wait(0.5);
    EXPECT_FALSE(a->isPlaying()) << "a burst of half a second";
    EXPECT_GT(a->particleCount(), 5);
    wait(1);
    EXPECT_EQ(a->particleCount(), 0);
    wait(0.5);
    EXPECT_TRUE(a->isPlaying()) << "and again two seconds after the last";
}

TEST_F(FishEffects, AGlowFallsAndRisesAtItsRate)
{
    // ChangeAlpha works on the opacity of the item that holds it. Its time acts as a rate, not a
    // length: at 2 a second, going from 1 to 0 takes half a second.
    QQuickItem* glow =
        show("import Portal.Fish\nItem { width: 50; height: 50; ChangeAlpha { startValue: 1; endValue: 0; time: 2 } }");
    auto* pulse = glow->findChild<fish::ChangeAlpha*>();
    EXPECT_EQ(glow->opacity(), 1);
    // Frames until the glow turns, and the seconds that they took.
    const auto secondsToTurn = [&] {
        const bool wasRising = pulse->rising();
        int count = 0;
        // The limit keeps a glow that never turns from hanging the test; it then fails on the time
        // instead.
        while (pulse->rising() == wasRising && count < 1000) {
            frames(1);
            ++count;
        }
        return count * Clock::frameSeconds;
    };
    EXPECT_NEAR(secondsToTurn(), 0.5, Clock::frameSeconds * 1.5) << "from 1 to 0 in half a second";
    EXPECT_EQ(glow->opacity(), 0);
    // The glow turns on the frame that reaches 0, so one more is needed to see it rise. The count
    // that follows is thus a frame short, which the tolerance of one and a half covers.
    frames(1);
    EXPECT_GT(glow->opacity(), 0);
    EXPECT_NEAR(secondsToTurn(), 0.5, Clock::frameSeconds * 1.5) << "and back";
    EXPECT_EQ(glow->opacity(), 1);

    // Bounds that leave no room hold the upper one rather than dividing by nothing.
    QQuickItem* steady = show(
        "import Portal.Fish\nItem { width: 50; height: 50; ChangeAlpha { startValue: 0.6; endValue: 0.6; time: 2 } }");
    wait(1);
    EXPECT_NEAR(steady->opacity(), 0.6, 1e-6);
}

TEST_F(FishEffects, TheLoadingPanelTurnsAndGivesUpAfterTwentySeconds)
{
    auto* panel = show<fish::LoadingPanel>("import Portal.Fish\nLoadingPanelLayout {}");
    EXPECT_FALSE(panel->isVisible());
    int timeOuts = 0;
    panel->ShowLoading("Waiting", {&owner, [&] { ++timeOuts; }});
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(textOf("loadingText"), "Waiting");
    QQuickItem* spinner = panel->findChild<QQuickItem*>("loadingImage");
    const double before = spinner->rotation();
    frames(1);
    EXPECT_NEAR(spinner->rotation() - before, 4, 1e-9) << "four degrees clockwise a frame";
    // Together with the frame above this stays short of twenty seconds, and the next wait goes
    // past them.
    wait(19.9);
    EXPECT_EQ(timeOuts, 0);
    EXPECT_TRUE(panel->isVisible());
    wait(0.2);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->isCountTimeOut());

    // Hidden in time, it forgets the callback; shown again, it counts from nothing.
    panel->ShowLoading("Again", {&owner, [&] { ++timeOuts; }});
    wait(15);
    panel->HideLoading();
    // Shown this time without a callback: after 15 and 5.1 seconds it times out and hides, and the
    // count of 1 shows that the callback of the hidden showing was not kept.
    panel->ShowLoading("Once more");
    wait(15);
    EXPECT_TRUE(panel->isVisible());
    wait(5.1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(timeOuts, 1);
}

TEST_F(FishEffects, SeatPanelCountsShowsItsWinsAndPointsOutThePlayer)
{
    auto* panel =
        show<FishSeatPanel>("import Portal.Fish\nFishSeatPanelLayout { seat: 1; x: 300; y: 300; visible: true }");
    const auto shown = [this](const char* name) { return isShown(name + QString("1")); };

    panel->SetInfoUser("A name of fifteen", 3, 500, 100, true, "You");
    // A long name keeps its first ten characters, here with the space at the end, and gets two
    // dots.
    EXPECT_EQ(textOf("seatName1"), "A name of ..");
    EXPECT_EQ(textOf("seatVip1"), "VIP 3");
    EXPECT_EQ(textOf("seatCoins1"), "500") << "at once, with no counting";
    EXPECT_EQ(textOf("seatBet1"), "100");
    EXPECT_TRUE(shown("seatYouHere"));
    wait(2);
    panel->SetInfoUser("A name", 3, 500, 100, true, "You");
    // Four seconds from the first filling but two from the second, so the sign still shows only
    // because filling the panel again restarts its time.
    wait(2);
    EXPECT_TRUE(shown("seatYouHere")) << "three seconds from the second filling";
    wait(1.1);
    EXPECT_FALSE(shown("seatYouHere"));

    panel->SetInfoUserXu(1500);
    wait(0.25);
    // The text has dots between the thousands, which toLongLong would refuse, so they are taken
    // out first.
    const Money halfway = textOf("seatCoins1").remove('.').toLongLong();
    EXPECT_GT(halfway, 500);
    EXPECT_LT(halfway, 1500);
    // The count began 0.55 seconds ago, and by now it must have landed on the exact sum.
    wait(0.3);
    EXPECT_EQ(textOf("seatCoins1"), "1.500");

    panel->ShowHighScoreEffect(12'000);
    EXPECT_EQ(textOf("seatHighScoreAmount1"), "12.000");
    wait(1.5);
    panel->ShowHighScoreEffect(30'000);
    // This is 3.4 seconds after the first score but 1.9 after the second, whose showing started
    // the two seconds again.
    wait(1.9);
    EXPECT_TRUE(shown("seatHighScore")) << "two seconds after the last";
    wait(0.2);
    EXPECT_FALSE(shown("seatHighScore"));
    panel->ShowJackpotEffect(5'000'000);
    // The jackpot stays for three seconds, a second longer than a high score, so it is checked at
    // 2.9 and 3.1.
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
