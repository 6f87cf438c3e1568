#include "engine/geometry.h"
#include "games/fish/fish_art.h"
#include "journeys/fish_room_journey.h"
#include "platform/settings_store.h"
#include "ui/sound/audio_manager.h"

#include <QLineF>

namespace {

struct FishRoomEffects : FishRoomJourney {
    int played(const QString& sound) { return int(audio->played.count("FishSound/" + sound)); }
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
            if (!bullet->isVisible())
                continue;
            ++bulletsSeen;
            EXPECT_LT(QLineF(localPosition(bullet), bullet->at * fish::worldUnit).length(), 0.01);
        }
    }
    EXPECT_GT(fishSeen, 0);
    EXPECT_GT(bulletsSeen, 0);
}

} // namespace
