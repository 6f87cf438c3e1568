#include "games/fish/sea.h"

#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "games/fish/fish_art.h"
#include "games/fish/fish_gun.h"
#include "games/fish/fish_sound.h"
#include "games/fish/prefetch.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double stepSeconds = Clock::fixedStepSeconds;
// A fish that has not come in after this long, or has gone this far out, is dropped.
constexpr double neverInSeconds = 60;
constexpr double farOut = 3; // world units beyond the edge of the sea's drawn paths
// The fish of a kind are stacked newest in front by their z, within a tenth of the hundredth between kinds.
constexpr double spawnZ = 1e-9;
// A reward's label rises for a while and fades out at the end of it.
constexpr double rewardRiseSeconds = 1.2;
constexpr double rewardFadeDelay = 1;
constexpr double rewardFadeSeconds = 0.4;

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
    // Some ten fish may come in a frame where a line of the waves' script does, and as many go: see
    // SeaFish::showBody().
    m_fish.keepIdleShown([](SeaFish* fish) { fish->showBody(false); });
    // The newest net in front by its z: brought to the front of its layer instead, each would tell every net after it
    // among the layer's children, the idle ones too, that its place changed.
    m_hits.stackByZ();
    m_hits.keepIdleShown([](FrameAnimation* net) { net->end(); });
    // A bullet comes at each shot and goes at each hit, several times a second: see SeaBullet::setFlying().
    m_bullets.keepIdleShown([](SeaBullet* bullet) { bullet->setFlying(false); });
    // Bullets and coins look alike among themselves, so which of two is in front shows nothing: a spawn leaves them
    // where they are, where bringing one to the front would tell every one behind it, the idle ones too.
    m_bullets.stackByZ();
    m_coins.stackByZ();
    // A kill flies up to six coins, one by one, and each goes as it lands: an idle coin stays shown, its picture
    // showing nothing, as a bullet does.
    m_coins.keepIdleShown([](Picture* coin) { coin->setImageShown(false); });
    // A reward comes at each kill and goes 1.4 s later: an idle one stays shown, faded out, and the newest is in front
    // by its z, as the nets are.
    m_rewards.keepIdleShown([](Label* reward) { fadeUnfollowed(reward, 0); });
    m_rewards.stackByZ();
    // Nothing follows a fish's, net's, bullet's or reward's scale, opacity or turn.
    m_fish.putsBackUnfollowed();
    m_hits.putsBackUnfollowed();
    m_bullets.putsBackUnfollowed();
    m_rewards.putsBackUnfollowed();
    // Smaller z is in front: the fish are behind the bullets, the hits, the coins and the rewards, each on a layer of
    // its own, so that one brought in front of its like passes only its like and not the whole sea.
    m_bulletLayer = makeLayer(2);
    m_hitLayer = makeLayer(2.5);
    m_coinLayer = makeLayer(3);
    m_rewardLayer = makeLayer(4);
}

QQuickItem* Sea::makeLayer(double z)
{
    auto* layer = new QQuickItem(this);
    layer->setParentItem(this);
    layer->setZ(z);
    layer->setSize(size());
    return layer;
}

void Sea::geometryChange(const QRectF& now, const QRectF& before)
{
    Control::geometryChange(now, before);
    for (QQuickItem* layer : {m_bulletLayer, m_hitLayer, m_coinLayer, m_rewardLayer})
        if (layer)
            layer->setSize(now.size());
}

SeaFish* Sea::spawnFish(const fis::Fish& record, QPointF place, double angle, std::shared_ptr<const CatmullRom> path)
{
    // A fish of the same kind is taken back where there is one, so that its picture is drawn as it was.
    SeaFish* fish = m_fish.spawnLike(this, [&record](const SeaFish& idle) { return idle.looksLike(record); });
    fish->showBody(true);
    setLocalPosition(fish, place * fish::worldUnit);
    fish->setRotation(-angle);
    fish->SetFishGame(0.02f, record, std::move(path));
    if (m_spawns >= m_renumberAfter) {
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
    SeaBullet* bullet = m_bullets.spawn(m_bulletLayer);
    bullet->setFlying(true);
    bullet->bulletTypeLevel = gun.bulletTypeLevel;
    bullet->bulletType = gun.bulletType;
    bullet->botPos = gun.botPos;
    bullet->levelLuck = gun.levelLuck;
    bullet->slowing = slowing;
    bullet->setScale(1 + 0.15 * std::min(gun.bulletTypeLevel, 4));
    bullet->setSlowing(slowing);
    // Placed at once as the steps place it, by its position, rather than by an offset that the first step would take
    // back: the muzzle is mapped through the scene once.
    bullet->at = gun.muzzle() / fish::worldUnit;
    bullet->offsetCleared = false;
    bullet->halfSize = QPointF(bullet->width(), bullet->height()) / 2;
    placeUnfollowedAt(bullet, bullet->at, bullet->offsetCleared, toQt(m_bulletLayer, {}), bullet->halfSize);
    bullet->setHeading(gun.angle());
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
        Picture* coin = m_coins.spawn(m_coinLayer);
        coin->setImageShown(true);
        const QPointF jitter(Random::Instance().real(-0.35, 0.35), Random::Instance().real(-0.35, 0.35));
        Flight flight{.coin = coin,
                      .to = to,
                      .at = (from + jitter) * fish::worldUnit,
                      .halfSize = QPointF(coin->width(), coin->height()) / 2};
        placeUnfollowedAt(coin, flight.at / fish::worldUnit, flight.offsetCleared, toQt(m_coinLayer, {}),
                          flight.halfSize);
        m_flights.append(flight);
        co_await seconds(0.1);
    }
}

void Sea::showReward(QPointF place, Money coin)
{
    // The rewards are a few sums over and over: an idle label that last showed this one need not lay it out again.
    const QString text = StringClass::FormatFormMoney(coin);
    Label* label = m_rewards.spawnLike(m_rewardLayer, [&text](const Label& idle) { return idle.shown() == text; });
    label->setText(text);
    label->setZ(double(++m_rewardsStacked));
    fadeUnfollowed(label, 1);
    m_rising.push_back({.label = label, .from = place * fish::worldUnit, .born = Clock::Instance().ticks()});
    showRising(m_rising.back(), 0, toQt(m_rewardLayer, {}));
}

void Sea::showRising(Rising& rising, Clock::Ticks elapsed, QPointF layerCentre)
{
    // It rises 60 px over 1.2 s, easing out, and from 1 s on fades out over 0.4 s, on the clock's whole ticks.
    static const QEasingCurve climbing(Ease::OutCubic);
    static const QEasingCurve fading(Ease::OutQuad);
    static const Clock::Ticks rise = Clock::toTicks(rewardRiseSeconds);
    static const Clock::Ticks fadeFrom = Clock::toTicks(rewardFadeDelay);
    static const Clock::Ticks fade = Clock::toTicks(rewardFadeSeconds);
    Label* label = rising.label;
    if (!rising.risen) {
        rising.risen = elapsed >= rise;
        const QPointF at =
            tween::between(rising.from, rising.from + QPointF(0, 60), tween::partEased(climbing, elapsed, rise));
        // By its position, as the hits are placed: an offset would be looked up and its transform told at every frame.
        moveUnfollowed(label, toQt(layerCentre, at) - QPointF(label->width(), label->height()) / 2);
    }
    if (elapsed < fadeFrom)
        return;
    if (!rising.fadedFrom)
        rising.fadedFrom = label->opacity();
    fadeUnfollowed(label, tween::between(*rising.fadedFrom, 0, tween::partEased(fading, elapsed - fadeFrom, fade)));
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
    std::erase(m_visible, fish);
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
    m_rising.clear();
    m_visible.clear();
    stopAllRoutines();
    freezing = false;
}

void Sea::onFixedStep()
{
    m_targets.clear();
    m_aims.clear();
    // Taken for the step and given back after it, so that its memory is kept, and a step inside one of its calls, were
    // there one, would make a list of its own.
    std::vector<SeaFish*> swimming = std::exchange(m_stepFish, {});
    m_fish.spawnedInto(swimming);
    // What a step reads of each fish, its own numbers and its size and scale in Qt's part of it, the drawing between
    // frames has pushed out of the caches: asked for and read for every fish at once, they come back together rather
    // than one fish after another. A later step of the same frame finds them still there. Nothing in the steps below
    // changes a size or a scale.
    m_radii.clear();
    const qint64 frame = Clock::Instance().frameCount();
    if (std::exchange(m_steppedInFrame, frame) != frame) {
        for (const SeaFish* fish : swimming)
            fish->prepareStep();
        for (const SeaFish* fish : swimming)
            fish::prefetchLooks(fish);
    }
    for (const SeaFish* fish : swimming)
        m_radii.push_back(fish->radius());
    for (std::size_t i = 0; i < swimming.size(); ++i) {
        SeaFish* fish = swimming[i];
        if (fish->isDead()) {
            if (fish->opacity() <= 0)
                m_fish.despawn(fish);
            else
                fish->step(freezing, stepSeconds);
            continue;
        }
        fish->step(freezing, stepSeconds);
        const QPointF at = fish->place();
        const double r = m_radii[i];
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
        if (fish->isInSight())
            m_targets.push_back({at.x(), at.y(), r * r, fish});
    }
    m_stepFish = std::move(swimming);
    // Only a step makes a fish come in; one that dies or goes in between is passed over when the list is read.
    m_visible.clear();
    for (const Target& target : m_targets)
        m_visible.push_back(target.fish);
    m_strips.clear();
    m_unaimedBefore = std::exchange(m_unaimed, 0);
    std::vector<SeaBullet*> flying = std::exchange(m_stepBullets, {});
    m_bullets.spawnedInto(flying);
    // Only the frame's last step need be seen: those before it keep their places as numbers.
    const bool shown = Clock::Instance().isLastFixedStep();
    // Their steps read their own numbers alone; Qt's part of them, which their showing writes, comes in meanwhile.
    if (shown)
        for (const SeaBullet* bullet : flying)
            fish::prefetchItem(bullet);
    for (SeaBullet* bullet : flying) {
        moveBullet(bullet);
        hitTest(bullet);
    }
    m_stepBullets = std::move(flying);
    if (shown)
        showSteps();
}

void Sea::showSteps()
{
    // Nothing is called here that could step the sea again.
    const QPointF centre = toQt(this, {});
    m_bullets.spawnedInto(m_stepBullets);
    for (const SeaBullet* bullet : m_stepBullets)
        fish::prefetchLooks(bullet);
    m_fish.spawnedInto(m_stepFish);
    for (SeaFish* fish : m_stepFish)
        fish->showStep(centre);
    const QPointF layerCentre = toQt(m_bulletLayer, {});
    for (SeaBullet* bullet : m_stepBullets)
        placeUnfollowedAt(bullet, bullet->at, bullet->offsetCleared, layerCentre, bullet->halfSize);
}

void Sea::moveBullet(SeaBullet* bullet)
{
    QPointF at = bullet->at + bullet->way() * (bullet->runSpeed / 100.0);
    // The walls turn it back in: top and bottom flip its climb, the sides its drift.
    if (std::abs(at.y()) > m_edgeY) {
        bullet->setHeading(180 - heading(bullet->heading()));
        at.setY(std::clamp(at.y(), -m_edgeY, m_edgeY));
    }
    if (std::abs(at.x()) > m_edgeX) {
        bullet->setHeading(-heading(bullet->heading()));
        at.setX(std::clamp(at.x(), -m_edgeX, m_edgeX));
    }
    bullet->at = at;
}

void Sea::hitTest(SeaBullet* bullet)
{
    if (!m_room)
        return;
    const Target* met = nullptr;
    if (SeaFish* aim = m_room->targetOf(bullet->botPos)) {
        // An aimed bullet can meet its aim alone, which the guns' many bullets share: it is looked up once a step.
        const Target* target = aimedTarget(aim);
        if (target && !target->fish->isDead() && fish::meets(bullet->at, *target))
            met = target;
    } else {
        if (++m_unaimed == (m_unaimedBefore >= stripsFrom ? 1 : stripsFrom))
            m_strips.build(m_targets, m_edgeX);
        // The places and radii lie side by side, so that a bullet far from every fish reads no fish at all.
        const int index =
            m_strips.firstMet(m_targets, bullet->at, [](const Target& target) { return !target.fish->isDead(); });
        if (index >= 0)
            met = &m_targets[std::size_t(index)];
    }
    if (!met)
        return;
    SeaFish* fish = met->fish;
    const bool atZero = fish->takeHit(bullet->slowing);
    showHit(*bullet, *fish);
    m_room->onHit(fish, *bullet, atZero);
    m_bullets.despawn(bullet);
}

const Sea::Target* Sea::aimedTarget(const SeaFish* aim)
{
    for (const auto& [fish, index] : m_aims)
        if (fish == aim)
            return index < 0 ? nullptr : &m_targets[std::size_t(index)];
    const auto found = std::ranges::find(m_targets, aim, &Target::fish);
    const int index = found == m_targets.end() ? -1 : int(found - m_targets.begin());
    m_aims.push_back({aim, index});
    return index < 0 ? nullptr : &m_targets[std::size_t(index)];
}

void Sea::showHit(const SeaBullet& bullet, const SeaFish& fish)
{
    FrameAnimation* hit = m_hits.spawn(m_hitLayer);
    hit->setZ(double(++m_hitsStacked));
    scaleUnfollowed(hit, 1 + 0.2 * std::clamp(bullet.bulletTypeLevel, 0, 4));
    hit->setFrames(hitFrames(bullet.slowing));
    const QPointF from = bullet.at * fish::worldUnit;
    // By its position, as the bullets are placed: an offset would be looked up and its transform told. Nothing follows
    // a net's place or turn.
    moveAndTurnUnfollowed(hit,
                          toQt(m_hitLayer, from + (fish.place() * fish::worldUnit - from) * 0.38) -
                              QPointF(hit->width(), hit->height()) / 2,
                          bullet.rotation());
}

void Sea::visibleFishInto(std::vector<SeaFish*>& fishes) const
{
    fishes.clear();
    for (SeaFish* fish : m_visible)
        if (fish->isInSight())
            fishes.push_back(fish);
}

int Sea::visibleFishCount() const
{
    return int(std::ranges::count_if(m_visible, &SeaFish::isInSight));
}

void Sea::onFrame(double seconds)
{
    // A net goes the frame after its last, and until then takes its frame's time here.
    m_hits.spawnedInto(m_frameHits);
    // The nets and the flying coins, as the fish at each step, are asked for at once, and come back together.
    for (const FrameAnimation* hit : m_frameHits)
        fish::prefetchLines(hit, sizeof(FrameAnimation));
    for (const Flight& flight : std::as_const(m_flights))
        if (const QQuickItem* coin = flight.coin)
            fish::prefetchItem(coin);
    for (FrameAnimation* hit : m_frameHits) {
        if (hit->isFinished())
            m_hits.despawn(hit);
        else
            hit->advance(seconds);
    }
    const QPointF layerCentre = toQt(m_coinLayer, {});
    for (qsizetype i = 0; i < m_flights.size();) {
        Flight& flight = m_flights[i];
        if (!flight.coin) {
            m_flights.removeAt(i);
            continue;
        }
        const QLineF way(flight.at, flight.to);
        const double stepLength = coinSpeed * seconds;
        // The coin ends its flight on its target, never past it.
        if (way.length() <= stepLength + 0.001) {
            m_coins.despawn(flight.coin);
            m_flights.removeAt(i);
            continue;
        }
        flight.at += (flight.to - flight.at) * (stepLength / way.length());
        placeUnfollowedAt(flight.coin, flight.at / fish::worldUnit, flight.offsetCleared, layerCentre, flight.halfSize);
        ++i;
    }
    static const Clock::Ticks whole = Clock::toTicks(rewardFadeDelay + rewardFadeSeconds);
    const Clock::Ticks now = Clock::Instance().ticks();
    const QPointF rewardCentre = toQt(m_rewardLayer, {});
    std::erase_if(m_rising, [&](Rising& rising) {
        if (!rising.label)
            return true;
        const Clock::Ticks elapsed = now - rising.born;
        if (elapsed >= whole) {
            m_rewards.despawn(rising.label);
            return true;
        }
        showRising(rising, elapsed, rewardCentre);
        return false;
    });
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
