#include "games/fish/sea.h"

#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "games/fish/fish_art.h"
#include "games/fish/fish_gun.h"
#include "games/fish/fish_sound.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace {

constexpr double stepSeconds = Clock::fixedStepSeconds;
// A fish that has not come in after this long, or has gone this far out, is dropped.
constexpr double neverInSeconds = 60;
constexpr double farOut = 3; // world units beyond the edge of the sea's drawn paths
// The fish of a kind are stacked newest in front by their z, within a tenth of the hundredth between kinds.
constexpr double spawnZ = 1e-9;
constexpr qint64 spawnsInZ = 1'000'000;

double heading(double degrees)
{
    return std::fmod(std::fmod(degrees, 360) + 360, 360);
}

// The frames of a hit, plain or slowing: a net that opens and fades.
const QStringList& hitFrames(bool slowing)
{
    static const QStringList plain{"scene/banca/hit1", "scene/banca/hit2", "scene/banca/hit3", "scene/banca/hit4"};
    static const QStringList slow{"scene/banca/slow_hit1", "scene/banca/slow_hit2", "scene/banca/slow_hit3",
                                  "scene/banca/slow_hit4"};
    return slowing ? slow : plain;
}

} // namespace

void Sea::onCreated()
{
    enableFixedSteps();
    enableFrames();
    m_fish.stackByZ();
}

SeaFish* Sea::spawnFish(const fis::Fish& record, QPointF place, double angle, const QList<QPointF>& path)
{
    // A fish of the same kind is taken back where there is one, so that its picture is drawn as it was.
    SeaFish* fish = m_fish.spawnLike(this, [&record](const SeaFish& idle) { return idle.looksLike(record); });
    setLocalPosition(fish, place * fish::worldUnit);
    fish->setRotation(-angle);
    fish->SetFishGame(0.02f, record, path);
    if (m_spawns >= spawnsInZ) {
        // The living are numbered again, oldest first, as they spawned.
        m_spawns = 0;
        for (SeaFish* each : m_fish.spawned())
            if (each != fish)
                stack(each);
    }
    stack(fish);
    return fish;
}

void Sea::stack(SeaFish* fish)
{
    // The fish are behind the aim, the coins and the hits, the bigger kinds behind the smaller.
    fish->setZ(-1 - fish->record().id * 0.01 + double(m_spawns++) * spawnZ);
}

SeaBullet* Sea::fire(const FishGun& gun, bool slowing)
{
    SeaBullet* bullet = m_bullets.spawn(this);
    bullet->bulletTypeLevel = gun.bulletTypeLevel;
    bullet->bulletType = gun.bulletType;
    bullet->botPos = gun.botPos;
    bullet->levelLuck = gun.levelLuck;
    bullet->slowing = slowing;
    bullet->setZ(2);
    bullet->setScale(1 + 0.15 * std::min(gun.bulletTypeLevel, 4));
    bullet->setSlowing(slowing);
    bullet->at = gun.muzzle() / fish::worldUnit;
    setLocalPosition(bullet, gun.muzzle());
    setAngle(bullet, gun.angle());
    fish::sound::gunShot(gun.bulletTypeLevel);
    return bullet;
}

void Sea::flyCoins(QPointF from, QPointF to, int count)
{
    start(coinsFrom(from, to, count));
}

Routine Sea::coinsFrom(QPointF from, QPointF to, int count)
{
    for (int i = 0; i < std::min(count, 6); ++i) {
        Picture* coin = m_coins.spawn(this);
        coin->setZ(3);
        const QPointF jitter(Random::Instance().real(-0.35, 0.35), Random::Instance().real(-0.35, 0.35));
        setLocalPosition(coin, (from + jitter) * fish::worldUnit);
        m_flights.append({coin, to});
        co_await seconds(0.1);
    }
}

void Sea::showReward(QPointF place, Money coin)
{
    Label* label = m_rewards.spawn(this);
    label->setZ(4);
    label->setText(StringClass::FormatFormMoney(coin));
    setLocalPosition(label, place * fish::worldUnit);
    tween::moveTo(label, place * fish::worldUnit + QPointF(0, 60), 1.2).ease(Ease::OutCubic);
    tween::fadeTo(label, 0, 0.4).delay(1).onComplete([this, label = QPointer<Label>(label)] {
        m_rewards.despawn(label);
    });
}

void Sea::setBounds(QSizeF size)
{
    if (size.width() > 0 && size.height() > 0) {
        m_edgeX = size.width() / 2;
        m_edgeY = size.height() / 2;
    }
}

void Sea::removeFish(SeaFish* fish)
{
    if (!fish)
        return;
    fish->OnClearTarget.fire();
    fish->OnClearTarget.clear();
    m_fish.despawn(fish);
}

void Sea::clear()
{
    for (SeaFish* fish : m_fish.spawned())
        removeFish(fish);
    m_bullets.despawnAll();
    m_coins.despawnAll();
    m_rewards.despawnAll();
    m_hits.despawnAll();
    m_flights.clear();
    stopAllRoutines();
    freezing = false;
}

void Sea::onFixedStep()
{
    m_targets.clear();
    for (SeaFish* fish : m_fish.spawned()) {
        if (fish->isDead()) {
            if (fish->opacity() <= 0)
                m_fish.despawn(fish);
            continue;
        }
        fish->step(freezing, stepSeconds);
        const QPointF at = fish->place();
        const double r = fish->radius();
        const bool inside = std::abs(at.x()) < m_edgeX + r && std::abs(at.y()) < m_edgeY + r;
        if (inside && !fish->entered) {
            fish->entered = true;
            if (m_room)
                m_room->onFishEntered(fish);
        } else if (!inside) {
            fish->outsideFor += stepSeconds;
            const bool far = std::abs(at.x()) > m_edgeX + farOut + 8 || std::abs(at.y()) > m_edgeY + farOut + 8;
            // Out of the sea: once in, leaving ends it; never in, it is given a while to come.
            if ((fish->entered && fish->standFor <= 0 && !std::isnan(at.x())) || far ||
                fish->outsideFor > neverInSeconds) {
                removeFish(fish);
                continue;
            }
        }
        if (fish->entered && !fish->isDead())
            m_targets.append({fish, at, r});
    }
    for (SeaBullet* bullet : m_bullets.spawned()) {
        moveBullet(bullet);
        hitTest(bullet, m_targets);
    }
    // Only the frame's last step need be seen: those before it keep their places as numbers.
    if (Clock::Instance().isLastFixedStep())
        showSteps();
}

void Sea::showSteps()
{
    for (SeaFish* fish : m_fish.spawned())
        fish->showStep();
    for (SeaBullet* bullet : m_bullets.spawned())
        placeAt(bullet, bullet->at);
}

void Sea::moveBullet(SeaBullet* bullet)
{
    const double degrees = angleOf(bullet);
    const double radians = degrees * std::numbers::pi / 180;
    QPointF at = bullet->at + QPointF(-std::sin(radians), std::cos(radians)) * (bullet->runSpeed / 100.0);
    // The walls turn it back in: top and bottom flip its climb, the sides its drift.
    const double z = heading(degrees);
    if (std::abs(at.y()) > m_edgeY) {
        setAngle(bullet, 180 - z);
        at.setY(std::clamp(at.y(), -m_edgeY, m_edgeY));
    }
    if (std::abs(at.x()) > m_edgeX) {
        setAngle(bullet, -heading(angleOf(bullet)));
        at.setX(std::clamp(at.x(), -m_edgeX, m_edgeX));
    }
    bullet->at = at;
}

void Sea::hitTest(SeaBullet* bullet, const QList<Target>& targets)
{
    if (!m_room)
        return;
    const QPointF at = bullet->at;
    SeaFish* aim = m_room->targetOf(bullet->botPos);
    for (const Target& target : targets) {
        if ((aim && target.fish != aim) || target.fish->isDead())
            continue;
        const QPointF apart = at - target.place;
        if (QPointF::dotProduct(apart, apart) > target.radius * target.radius)
            continue;
        const bool atZero = target.fish->takeHit(bullet->slowing);
        showHit(*bullet, *target.fish);
        m_room->onHit(target.fish, *bullet, atZero);
        m_bullets.despawn(bullet);
        return;
    }
}

void Sea::showHit(const SeaBullet& bullet, const SeaFish& fish)
{
    FrameAnimation* hit = m_hits.spawn(this);
    // Behind the coins and the aim, in front of the fish and the bullets.
    hit->setZ(2.5);
    hit->setScale(1 + 0.2 * std::clamp(bullet.bulletTypeLevel, 0, 4));
    hit->setFrames(hitFrames(bullet.slowing));
    const QPointF from = bullet.at * fish::worldUnit;
    setLocalPosition(hit, from + (fish.place() * fish::worldUnit - from) * 0.38);
    setAngle(hit, angleOf(&bullet));
}

void Sea::onFrame(double seconds)
{
    for (FrameAnimation* hit : m_hits.spawned())
        if (hit->isFinished())
            m_hits.despawn(hit);
    for (qsizetype i = 0; i < m_flights.size();) {
        Flight& flight = m_flights[i];
        if (!flight.coin) {
            m_flights.removeAt(i);
            continue;
        }
        const QPointF at = localPosition(flight.coin);
        const QLineF way(at, flight.to);
        const double stepLength = coinSpeed * seconds;
        // The coin ends its flight on its target, never past it.
        if (way.length() <= stepLength + 0.001) {
            m_coins.despawn(flight.coin);
            m_flights.removeAt(i);
            continue;
        }
        setLocalPosition(flight.coin, at + (flight.to - at) * (stepLength / way.length()));
        ++i;
    }
}

void Sea::OnPointerDown(const Pointer& pointer)
{
    if (!m_playerGun)
        return;
    for (SeaFish* fish : m_fish.spawned())
        if (!fish->isDead() && QLineF(pointer.position / fish::worldUnit, fish->place()).length() < fish->radius()) {
            if (m_room)
                m_room->onFishTouched(fish);
            break;
        }
    m_playerGun->aimAt(pointer.position);
    m_playerGun->shooting = true;
}

void Sea::OnDrag(const Pointer& pointer)
{
    if (m_playerGun)
        m_playerGun->aimAt(pointer.position);
}

void Sea::OnEndDrag(const Pointer& pointer)
{
    OnDrag(pointer);
}

void Sea::OnPointerUp(const Pointer&)
{
    if (m_playerGun)
        m_playerGun->shooting = false;
}
