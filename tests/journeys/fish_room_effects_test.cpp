#include "engine/geometry.h"
#include "games/fish/fish_art.h"
#include "games/fish/frame_animation.h"
#include "games/fish/particles.h"
#include "games/fish/screen_fit.h"
#include "journeys/fish_room_journey.h"
#include "platform/settings_store.h"
#include "ui/sound/audio_manager.h"

#include <QLineF>

namespace {

struct FishRoomEffects : FishRoomJourney {
    int played(const QString& sound) { return int(audio->played.count("FishSound/" + sound)); }

    // Seated, two records of the room's fish: the smallest kind and a bigger one.
    std::pair<fis::Fish, fis::Fish> smallAndBig()
    {
        joinRoom(500'000);
        EXPECT_TRUE(waitUntil([&] { return !sea()->fishes().isEmpty(); }, 60));
        if (sea()->fishes().isEmpty())
            return {};
        fis::Fish small = sea()->fishes().constFirst()->record();
        small.id = 1;
        fis::Fish big = small;
        big.id = 9;
        return {small, big};
    }
};

TEST_F(FishRoomEffects, ShotsKillsAndTheFormationSoundAndTheSwitchSilencesThem)
{
    joinRoom(500'000);
    service.nextKills = std::deque<bool>(20, true);
    tap("autoFire");
    ASSERT_TRUE(waitUntil([this] { return played("Chet_ca") > 0; }, 60)) << "every kill rings a coin";
    EXPECT_GT(played("Sung_2"), 0) << "the shot of bet level 1";
    EXPECT_EQ(played("Sung_1"), 0);
    EXPECT_TRUE(waitUntil([this] { return sea()->hitCount() > 0; }, 10)) << "a hit shows where it struck";

    tap("fishSound");
    EXPECT_FALSE(AudioManager::isSoundOn());
    EXPECT_EQ(SettingsStore::Instance().integer("SoundMute"), 1) << "the lobby's switch, stored";
    const qsizetype before = audio->played.size();
    wait(5);
    EXPECT_EQ(audio->played.size(), before) << "silence while it is off";
    tap("fishSound");
    EXPECT_TRUE(AudioManager::isSoundOn());
    wait(2);
    EXPECT_GT(audio->played.size(), before);

    // The formation's notice comes with its fanfare.
    const int fanfares = played("NoHu3");
    ASSERT_TRUE(waitUntil([this] { return isShown("formationNotice"); }, 400));
    EXPECT_EQ(played("NoHu3"), fanfares + 1);
    wait(2);
    shot("fish_15_formation_notice");
    wait(14);
    shot("fish_14_busiest_sea");

    // The fish, nets and bullets that the sea keeps idle stay shown, but show nothing once it is cleared.
    ASSERT_GT(sea()->hitCount(), 0);
    ASSERT_GT(sea()->bulletCount(), 0);
    sea()->clear();
    EXPECT_EQ(sea()->hitCount(), 0);
    EXPECT_EQ(sea()->bulletCount(), 0);
    const auto showsAnImage = [](const QQuickItem* item) {
        const QList<QQuickItem*> inside = item->findChildren<QQuickItem*>();
        return std::ranges::any_of(
            inside, [](const QQuickItem* each) { return each->inherits("QQuickImage") && each->isVisible(); });
    };
    const QList<FrameAnimation*> nets = sea()->findChildren<FrameAnimation*>();
    EXPECT_FALSE(nets.isEmpty());
    EXPECT_TRUE(std::ranges::none_of(nets, showsAnImage));
    const QList<SeaBullet*> bullets = sea()->findChildren<SeaBullet*>();
    EXPECT_FALSE(bullets.isEmpty());
    EXPECT_TRUE(std::ranges::none_of(bullets, showsAnImage));
    const QList<SeaFish*> fish = sea()->findChildren<SeaFish*>();
    EXPECT_FALSE(fish.isEmpty());
    EXPECT_TRUE(std::ranges::none_of(fish, showsAnImage));
}

TEST_F(FishRoomEffects, TheFreezeFrostsTheSeaAndTheCoolDownsSweepRound)
{
    joinRoom(500'000);
    wait(8);
    tap("skillFreeze");
    wait(0.5);
    EXPECT_TRUE(isShown("freezeOverlay"));
    const auto fillOf = [this](const char* skill) { return driver.find(skill)->property("fill").toDouble(); };
    EXPECT_NEAR(fillOf("skillFreezeLock"), 1, 0.01);
    wait(9.7);
    EXPECT_TRUE(isShown("freezeOverlay")) << "ten seconds of frost";
    wait(1);
    EXPECT_FALSE(isShown("freezeOverlay")) << "and it melts away";
    EXPECT_NEAR(fillOf("skillFreezeLock"), 1 - 11.2 / 180, 0.01);

    // The marker stands on the fish that the player chose.
    tap("skillAutoAim");
    SeaFish* chosen = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (SeaFish* fish : sea()->fishes())
                if (fish->entered && !fish->isDead() && ownGun()->isInsideCone(positionIn(fish, sea())))
                    chosen = fish;
            return chosen != nullptr;
        },
        30));
    static_cast<SeaRoom*>(scene())->onFishTouched(chosen);
    wait(0.1);
    QQuickItem* aim = driver.find(QString("aim%1").arg(scene()->ownSeat()));
    ASSERT_TRUE(aim);
    if (ownGun()->target()) {
        EXPECT_LT(QLineF(positionIn(aim, sea()), positionIn(ownGun()->target(), sea())).length(), 10)
            << "on it, a frame behind at most";
    }
    EXPECT_NEAR(fillOf("skillAutoAimLock"), 1, 0.01);
    shot("fish_13_freeze_and_aim");
    wait(10.5);
    EXPECT_FALSE(driver.find(QString("aim%1").arg(scene()->ownSeat()))) << "the aim lets go after ten seconds";

    // Back at the menu every cool-down is over at once.
    tap("fishToMenu");
    tap("fishRoom1");
    ASSERT_TRUE(waitFor("betUp"));
    EXPECT_FALSE(isShown("skillFreezeLock"));
    EXPECT_FALSE(isShown("freezeOverlay"));
}

TEST_F(FishRoomEffects, EachFrameShowsTheSeaWhereItsLastStepLeftIt)
{
    joinRoom(500'000);
    tap("autoFire");
    // A fish on a swim path is where its path puts it; the others, bosses among them, go by their steps alone.
    const auto stepping = [this] {
        QList<SeaFish*> found;
        for (SeaFish* fish : sea()->fishes())
            if (!fish->isDead() && !tween::isTweening(fish))
                found.append(fish);
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return !stepping().isEmpty() && sea()->bulletCount() > 0; }, 200));
    // A frame holds one fixed step or two; what is seen is where the last of them left each fish and bullet.
    int fishSeen = 0;
    int bulletsSeen = 0;
    for (int frame = 0; frame < 12; ++frame) {
        frames(1);
        for (SeaFish* fish : stepping()) {
            ++fishSeen;
            EXPECT_LT(QLineF(localPosition(fish), fish->place() * fish::worldUnit).length(), 0.01);
        }
        for (SeaBullet* bullet : sea()->findChildren<SeaBullet*>()) {
            if (!bullet->isFlying())
                continue;
            ++bulletsSeen;
            EXPECT_LT(QLineF(localPosition(bullet), bullet->at * fish::worldUnit).length(), 0.01);
        }
    }
    EXPECT_GT(fishSeen, 0);
    EXPECT_GT(bulletsSeen, 0);
}

// A kill's coins fly straight at their target, the same length at each frame, and each ends its flight on it, never
// past it: what is seen of a coin is where its flight has it.
TEST_F(FishRoomEffects, CoinsFlyStraightAtTheirTargetAndEndOnIt)
{
    joinRoom(500'000);
    QQuickItem* layer = nullptr;
    for (QQuickItem* child : sea()->childItems())
        if (child->z() == 3)
            layer = child;
    ASSERT_TRUE(layer) << "the coins' layer";
    const QPointF from(-3, 2);   // world units
    const QPointF to(400, -250); // pixels, as the coins' target is given
    const double step = Sea::coinSpeed * Clock::frameSeconds;
    sea()->flyCoins(from, to, 3);
    // Those that start by the place given: a computer player's kill might fly coins of its own meanwhile.
    QHash<const QQuickItem*, double> distances;
    int arrived = 0;
    for (int frame = 0; frame < 100 && arrived < 3; ++frame) {
        frames(1);
        QSet<const QQuickItem*> seen;
        for (QQuickItem* child : layer->childItems()) {
            // An idle coin stays shown, its picture showing nothing.
            auto* coin = qobject_cast<Picture*>(child);
            if (!coin || !coin->isVisible() || !coin->isImageShown())
                continue;
            const QPointF at = positionIn(coin, sea());
            const double distance = QLineF(at, to).length();
            if (const auto known = distances.constFind(coin); known != distances.cend())
                EXPECT_NEAR(*known - distance, step, 1e-6) << "frame " << frame;
            else if (QLineF(at, from * fish::worldUnit).length() > 0.5 * fish::worldUnit + step)
                continue;
            distances[coin] = distance;
            seen.insert(coin);
        }
        for (auto known = distances.begin(); known != distances.end();) {
            if (seen.contains(known.key())) {
                ++known;
                continue;
            }
            EXPECT_LE(*known, step + 0.001) << "a coin goes only within a step of its target";
            ++arrived;
            known = distances.erase(known);
        }
    }
    EXPECT_EQ(arrived, 3);
}

// The computer players choose among the fish that have come in and still live, in the order that they spawned: what
// the sea keeps of its last step, less those that died or went since, must be that at every frame, and nothing once the
// sea is cleared.
TEST_F(FishRoomEffects, TheFishInSightAreThoseInTheSeaAndAliveAtEveryFrame)
{
    joinRoom(500'000);
    service.nextKills = std::deque<bool>(400, true);
    tap("autoFire");
    const auto inSight = [this] {
        std::vector<SeaFish*> found;
        for (SeaFish* fish : sea()->fishes())
            if (fish->entered && !fish->isDead())
                found.push_back(fish);
        return found;
    };
    std::vector<SeaFish*> kept;
    int dying = 0;
    for (int frame = 0; frame < 900; ++frame) {
        frames(1);
        sea()->visibleFishInto(kept);
        ASSERT_EQ(kept, inSight()) << "at frame " << frame;
        ASSERT_EQ(sea()->visibleFishCount(), int(kept.size()));
        dying += int(std::ranges::count_if(sea()->fishes(), [](const SeaFish* fish) { return fish->isDead(); }));
    }
    EXPECT_GT(kept.size(), 0U);
    EXPECT_GT(dying, 0) << "fish died on the way, and were passed over";

    tap("fishToMenu");
    sea()->visibleFishInto(kept);
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(sea()->visibleFishCount(), 0);
}

// The tail beats on the fish's own turn and its picture is left alone; the picture looks as it would turned by the tail
// inside the fish, whichever way it is flipped, which is what a dying fish spins from.
TEST_F(FishRoomEffects, ATailBeatsOnTheFishsTurnAsOnItsPicture)
{
    joinRoom(500'000);
    const auto bodyOf = [](SeaFish* fish) { return fish->findChild<QQuickItem*>("body"); };
    const auto flipsOf = [&](SeaFish* fish) { return bodyOf(fish)->findChild<QObject*>("flip"); };
    // Those whose tail is off the middle, by the sign that their flips give the beat.
    const auto beating = [&](double flips) {
        QList<SeaFish*> found;
        for (SeaFish* fish : sea()->fishes()) {
            const QObject* scale = flipsOf(fish);
            if (!fish->isDead() && std::abs(fish->rotation() - fish->heading()) > 0.5 &&
                scale->property("xScale").toDouble() * scale->property("yScale").toDouble() == flips)
                found.append(fish);
        }
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return !beating(1).isEmpty() && !beating(-1).isEmpty(); }, 60));
    for (const double flips : {1.0, -1.0}) {
        for (SeaFish* fish : beating(flips)) {
            QQuickItem* body = bodyOf(fish);
            EXPECT_EQ(body->rotation(), 0);
            EXPECT_LE(std::abs(fish->rotation() - fish->heading()), 6) << "a tail's beat";
            const auto corners = [&] {
                return QList<QPointF>{body->mapToItem(sea(), {0, 0}), body->mapToItem(sea(), {body->width(), 0}),
                                      body->mapToItem(sea(), {0, body->height()})};
            };
            const QList<QPointF> seen = corners();
            fish->die();
            EXPECT_NE(body->rotation(), 0) << "the picture takes the tail";
            EXPECT_EQ(fish->rotation(), fish->heading());
            // Seen before it turns belly up; the transforms' matrices are of floats, so within a thousandth of a pixel.
            QObject* scale = flipsOf(fish);
            scale->setProperty("yScale", -scale->property("yScale").toDouble());
            for (int i = 0; i < 3; ++i)
                EXPECT_LT(QLineF(corners()[i], seen[i]).length(), 1e-3) << flips << " " << i;
            scale->setProperty("yScale", -scale->property("yScale").toDouble());
        }
    }
}

// A fish taken back as a kind of another size fits its picture to its new size and flips it about its new centre, so
// that the picture stays on it.
TEST_F(FishRoomEffects, AFishTakenBackAsAnotherKindFlipsAboutItsNewCentre)
{
    const auto [small, big] = smallAndBig();
    ASSERT_FALSE(HasFailure());
    sea()->clear();
    // Every fish that the sea holds is made the small kind, and then one of them is taken back as the big kind.
    const QList<SeaFish*> all = sea()->findChildren<SeaFish*>();
    ASSERT_FALSE(all.isEmpty());
    for (qsizetype i = 0; i < all.size(); ++i)
        sea()->spawnFish(small, {0, 0}, 0);
    const double smallSize = all.first()->width();
    sea()->clear();
    SeaFish* again = sea()->spawnFish(big, {1, 1}, 0);
    ASSERT_TRUE(all.contains(again)) << "the sea gives one of its fish back";
    ASSERT_NE(again->width(), smallSize);
    // Its picture is flipped across, as every fish's is until it is mirrored.
    QQuickItem* body = again->findChild<QQuickItem*>("body");
    EXPECT_EQ(body->size(), again->size()) << "the picture fills the fish at its new size";
    const QPointF seen = body->mapToItem(sea(), QPointF(body->width(), body->height()) / 2);
    EXPECT_LT(QLineF(seen, again->mapToItem(sea(), QPointF(again->width(), again->height()) / 2)).length(), 1e-3);
}

// The sea stacks its fish by z alone: the newest of a kind in front of the others of it, the smaller kinds in front of
// the bigger, and all behind the bullets.
TEST_F(FishRoomEffects, TheNewestFishOfAKindSwimsInFrontAndSmallerKindsInFrontOfBigger)
{
    const auto [small, big] = smallAndBig();
    ASSERT_FALSE(HasFailure());
    SeaFish* older = sea()->spawnFish(small, {0, 0}, 0);
    SeaFish* bigger = sea()->spawnFish(big, {0, 0}, 0);
    SeaFish* newer = sea()->spawnFish(small, {0, 0}, 0);
    EXPECT_GT(newer->z(), older->z());
    EXPECT_GT(older->z(), bigger->z());
    EXPECT_LT(newer->z(), 0);
}

// After many spawns the z of the living is numbered again, oldest first: the order by kind and age stays as it was.
TEST_F(FishRoomEffects, RenumberingTheFishKeepsTheirOrder)
{
    const auto [small, big] = smallAndBig();
    ASSERT_FALSE(HasFailure());
    sea()->clear();
    SeaFish* oldest = sea()->spawnFish(small, {0, 0}, 0);
    const double zBefore = oldest->z();
    sea()->renumberAfter(4);
    for (const fis::Fish& record : {big, small, big, small, small})
        sea()->spawnFish(record, {0, 0}, 0);
    EXPECT_LT(oldest->z(), zBefore) << "numbered again";
    const QList<SeaFish*> fishes = sea()->fishes(); // oldest first
    ASSERT_EQ(fishes.size(), 6);
    for (int older = 0; older < fishes.size(); ++older)
        for (int newer = older + 1; newer < fishes.size(); ++newer) {
            const int olderKind = fishes[older]->record().id;
            const int newerKind = fishes[newer]->record().id;
            if (olderKind == newerKind)
                EXPECT_GT(fishes[newer]->z(), fishes[older]->z()) << older << " " << newer;
            else
                EXPECT_EQ(fishes[newer]->z() > fishes[older]->z(), newerKind < olderKind) << older << " " << newer;
        }
}

// On a screen wider than the design, where the sea reaches the edges: the menu's wait for a seat and its time-out,
// then the room's glow, glitter, bubbles and the fish game's own button sounds.
TEST_F(FishRoomEffects, TheWideSeaItsWaitItsGlowsAndItsOwnSounds)
{
    account().user.x = 500'000;
    openMenu({1560, 720});
    const auto* fit = scene()->findChild<fish::ScaleBackGround*>();
    ASSERT_TRUE(fit);
    EXPECT_DOUBLE_EQ(fit->scale(), 1.21875) << "the backdrop covers the width";
    EXPECT_NEAR(sea()->bounds().width(), 1560 / 72.0, 1e-9) << "the walls stand on the screen's edges";
    EXPECT_NEAR(sea()->bounds().height(), 10, 1e-9);

    // The way into the rooms glitters every four seconds.
    const auto* playGlitter = scene()->findChild<QObject*>("playGlitter")->findChild<fish::ParticleSystem*>();
    EXPECT_TRUE(waitUntil([&] { return playGlitter->particleCount() >= 8; }, 4.5));
    shot("fish_16_wide_menu");

    std::optional<sandbox::Call> join;
    sandbox.game.scriptNext("fis", 1, [&](const sandbox::Call& call) { join = call; });
    tap("fishRoom1");
    ASSERT_TRUE(waitUntil([&] { return join.has_value(); }));
    EXPECT_TRUE(isShown("fishLoading"));
    EXPECT_EQ(textOf("loadingText"), "Finding you a seat in the room…");
    wait(1);
    shot("fish_16_waiting_for_a_seat");
    wait(19.1);
    EXPECT_FALSE(isShown("fishLoading"));
    ASSERT_TRUE(waitForText("The room did not answer"));
    tap("ok");
    sandbox.game.serve(*join);
    wait(1);
    EXPECT_EQ(scene()->mode(), FishMainView::Mode::Menu) << "a reply given up on seats nobody";

    tap("fishRoom1");
    ASSERT_TRUE(waitFor("betUp"));
    EXPECT_FALSE(isShown("fishLoading"));
    const qsizetype portalClicks = audio->played.count("Sound/ButtonClick");
    const int clicks = played("Button");
    tap("betUp");
    EXPECT_EQ(played("Button"), clicks + 1) << "the fish game's own click";
    tap("findBoss");
    EXPECT_EQ(played("Button"), clicks + 2);
    EXPECT_TRUE(isShown("findBossGlow"));
    EXPECT_EQ(audio->played.count("Sound/ButtonClick"), portalClicks) << "and not the portal's as well";

    const auto* glitter = scene()->findChild<QObject*>("potGlitter")->findChild<fish::ParticleSystem*>();
    EXPECT_TRUE(waitUntil([&] { return glitter->particleCount() > 0; }, 6.1)) << "the pot glitters";
    wait(0.3);
    shot("fish_17_wide_sea_glow_and_glitter");
    const auto* bubbles = scene()->findChild<QObject*>("seaBubbles")->findChild<fish::ParticleSystem*>();
    EXPECT_TRUE(waitUntil([&] { return bubbles->particleCount() > 0; }, 10.1));

    tap("fishToMenu");
    EXPECT_EQ(played("Close"), 1);
    EXPECT_EQ(audio->played.count("Sound/ButtonClick"), portalClicks);
}

// On a screen taller than the design the backdrop grows with the height, the pot keeps its size, and the guns are
// drawn in towards the middle by the same factor.
TEST_F(FishRoomEffects, ATallerScreenDrawsTheGunsIn)
{
    openMenu({1280, 960});
    tap("fishPractice");
    ASSERT_TRUE(waitFor("betUp"));
    EXPECT_DOUBLE_EQ(scene()->findChild<fish::ScaleBackGround*>()->scale(), 4 / 3.0);
    EXPECT_NEAR(sea()->bounds().height(), 960 / 72.0, 1e-9);
    EXPECT_EQ(scene()->findChild<fish::ElementTopLabel*>()->scale(), 1);
    // At the design size the first gun stands 300 pixels left of the middle.
    EXPECT_NEAR(positionIn(gun(0), sea()).x(), -300 * 0.75, 0.5);
    EXPECT_NEAR(positionIn(gun(1), sea()).x(), 300 * 0.75, 0.5);
    wait(2);
    shot("fish_18_taller_screen");
}

} // namespace
