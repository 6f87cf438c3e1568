// The sea: the fish, the bullets and the flying coins, moved at each fixed step, and every bullet that meets a fish
// handed to the room. A touch on it aims the player's gun and fires while the finger is down.
#pragma once

#include "engine/pool.h"
#include "engine/widgets/control.h"
#include "engine/widgets/label.h"
#include "games/fish/fish_art.h"
#include "games/fish/fish_gun.h"
#include "games/fish/frame_animation.h"
#include "games/fish/hit_strips.h"
#include "games/fish/sea_bullet.h"
#include "games/fish/sea_fish.h"

#include <algorithm>

// What the sea needs of the room it swims in: online or practice, with the player alone or computer seats beside.
class SeaRoom {
public:
    // A bullet met a fish that it may hit, and is gone; the fish has taken the hit.
    virtual void onHit(SeaFish* fish, const SeaBullet& bullet, bool atZero) = 0;
    virtual void onFishEntered(SeaFish* fish) = 0;
    virtual void onFishTouched(SeaFish* fish) = 0;
    // The aim that governs a bullet of that seat: it passes through every other fish.
    virtual SeaFish* targetOf(int botPos) const = 0;

protected:
    ~SeaRoom() = default;
};

class Sea : public Control {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double coinSpeed = 5 * 72; // pixels a second

    void setRoom(SeaRoom* room) { m_room = room; }
    void setPlayerGun(FishGun* gun) { m_playerGun = gun; }

    // Along the path, in pixels from the sea's centre, or without one straight on.
    SeaFish* spawnFish(const fis::Fish& record, QPointF place, double angle,
                       std::shared_ptr<const CatmullRom> path = {});
    // Makes fish ahead, so that up to that many can swim at once without one being made in the middle of a wave.
    void reserveFish(int count) { m_fish.reserve(this, count); }
    SeaBullet* fire(const FishGun& gun, bool slowing);
    // Coins from the place, in world units, to a point of the screen, one every 0.1 s.
    void flyCoins(QPointF from, QPointF to, int count);
    void showReward(QPointF place, Money coin);

    // Everything that swims, flies or shows goes.
    void clear();
    QList<SeaFish*> fishes() const { return m_fish.spawned(); }
    // The fish that have come in and still live, as spawned, oldest first, into a list that the caller keeps: from the
    // last step's targets, less those that have died or gone since.
    void visibleFishInto(std::vector<SeaFish*>& fishes) const;
    int visibleFishCount() const;
    int bulletCount() const { return m_bullets.spawnedCount(); }
    int coinCount() const { return m_coins.spawnedCount(); }
    int hitCount() const { return m_hits.spawnedCount(); }
    void removeFish(SeaFish* fish);
    // The fish's z is numbered again, oldest first, once this many have spawned since it last was: a million at most
    // and unless set, which keeps a kind's spawns within a tenth of the step between kinds.
    static constexpr qint64 spawnsInZ = 1'000'000;
    void renumberAfter(qint64 spawns) { m_renumberAfter = std::clamp<qint64>(spawns, 1, spawnsInZ); }
    // The border of the sea and its walls, in world units: the design size until the screen is fitted.
    void setBounds(QSizeF size);
    QSizeF bounds() const { return {m_edgeX * 2, m_edgeY * 2}; }

    bool freezing = false;

protected:
    void onCreated() override;
    void onFixedStep() override;
    void onFrame(double seconds) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QQuickItem* makeLayer(double z);
    Routine coinsFrom(QPointF from, QPointF to, int count);
    void stack(SeaFish* fish);
    void moveBullet(SeaBullet* bullet);
    void showSteps();
    using Target = fish::Target;
    void hitTest(SeaBullet* bullet);
    // The aim among this step's targets, or null.
    const Target* aimedTarget(const SeaFish* aim);
    // Where a bullet met a fish, a little of the way from the bullet to it.
    void showHit(const SeaBullet& bullet, const SeaFish& fish);

    SeaRoom* m_room = nullptr;
    // Each a child of the sea, of its size: the sea's coordinates are theirs.
    QQuickItem* m_bulletLayer = nullptr;
    QQuickItem* m_hitLayer = nullptr;
    QQuickItem* m_coinLayer = nullptr;
    QQuickItem* m_rewardLayer = nullptr;
    QPointer<FishGun> m_playerGun;
    Pool<SeaFish> m_fish{"SeaFish"};
    qint64 m_spawns = 0; // in the fish's z, since the last renumbering
    qint64 m_renumberAfter = spawnsInZ;
    Pool<SeaBullet> m_bullets{"SeaBullet"};
    Pool<Picture> m_coins{"SeaCoin"};
    Pool<Label> m_rewards{"SeaReward"};
    Pool<FrameAnimation> m_hits{"SeaHit"};
    qint64 m_hitsStacked = 0;    // the nets spawned, the last one's z
    qint64 m_rewardsStacked = 0; // the same of the rewards
    // A coin in flight, placed by its position as the fish and bullets are, from where it is kept as numbers.
    struct Flight {
        QPointer<Picture> coin;
        QPointF to;       // in pixels from the sea's centre
        QPointF at;       // the same
        QPointF halfSize; // of the coin
        bool offsetCleared = false;
    };
    QList<Flight> m_flights;
    // A reward's label rising and fading, stepped with the coins rather than by a tween of its own: the busiest
    // stretches show a dozen or more at once.
    struct Rising {
        QPointer<Label> label;
        QPointF from; // in pixels from the sea's centre
        Clock::Ticks born = 0;
        std::optional<double> fadedFrom; // its opacity as it starts to fade
        bool risen = false;
    };
    std::vector<Rising> m_rising;
    // Given the reward layer's centre, read once for the frame's rewards.
    void showRising(Rising& rising, Clock::Ticks elapsed, QPointF layerCentre);
    // Kept between steps, so that a step allocates nothing.
    std::vector<Target> m_targets;
    std::vector<SeaFish*> m_stepFish;
    std::vector<double> m_radii; // of the step's fish, in world units
    std::vector<SeaBullet*> m_stepBullets;
    qint64 m_steppedInFrame = -1;                       // the clock's frame of the last step
    std::vector<std::pair<const SeaFish*, int>> m_aims; // each aim's index among the targets, -1 for none
    // A bullet with no aim reads the targets one by one until the step has had stripsFrom such bullets, or from the
    // first where the step before had as many: then the step sorts its targets into strips, and each such bullet after
    // reads its own strip's alone. A gun's bullets all lose their aim when the fish that they aim at dies.
    static constexpr int stripsFrom = 6;
    fish::HitStrips m_strips;
    int m_unaimed = 0;               // bullets with no aim at this step so far
    int m_unaimedBefore = 0;         // at the step before
    std::vector<SeaFish*> m_visible; // the last step's targets, less those gone since
    std::vector<FrameAnimation*> m_frameHits;
    double m_edgeX = fish::seaWidth / 2;
    double m_edgeY = fish::seaHeight / 2;
};
