#include "games/fish/sea_fish.h"

#include "engine/catmull_rom.h"
#include "engine/clock.h"
#include "games/fish/fish_art.h"
#include "games/fish/fish_sound.h"
#include "games/fish/prefetch.h"

#include <QtQuick/private/qquicktranslate_p.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double beatsPerSecond = 1.6; // of the tail, at full speed
constexpr double beatDegrees = 6;
// A hit: the fish grows, bouncing, and its picture blinks from a dimness back to full.
constexpr double growSeconds = 0.4;
constexpr double blinkSeconds = 0.18;
constexpr double blinkDimness = 0.45;
// A death: the picture spins a turn and a half, speeding up; the fish grows by a fifth, and after that fades out.
constexpr double spinSeconds = 0.85;
constexpr double spinDegrees = 540;
constexpr double deathGrowSeconds = 0.25;
constexpr double deathGrowth = 1.2;
constexpr double deathFadeSeconds = 0.6;

// The sine of a tail's phase, to within a ten-millionth: the library's own, to the last bit, costs a frame of a
// hundred fish some nine thousand instructions and the reading of its tables, for an angle of a few degrees.
double beatSine(double phase)
{
    constexpr double pi = std::numbers::pi;
    if (!(std::abs(phase) <= 2 * pi))
        return std::sin(phase);
    // Into a half turn about nought, where the series comes close within six terms.
    double x = phase > pi ? phase - 2 * pi : phase < -pi ? phase + 2 * pi : phase;
    x = x > pi / 2 ? pi - x : x < -pi / 2 ? -pi - x : x;
    const double xx = x * x;
    return x * (1 + xx * (-1.0 / 6 + xx * (1.0 / 120 + xx * (-1.0 / 5040 + xx * (1.0 / 362880 - xx / 39916800)))));
}

// Most of the sea swims straight on, every step: moved by its own position, with no offset to keep up.
QPointF positionAt(QQuickItem* item, QPointF place, bool& offsetCleared, QPointF parentCentre, QPointF halfSize)
{
    if (!std::exchange(offsetCleared, true) && !offsetOf(item).isNull())
        setOffset(item, {});
    return toQt(parentCentre, place * fish::worldUnit) - halfSize;
}

} // namespace

void placeUnfollowedAt(QQuickItem* item, QPointF place, bool& offsetCleared, QPointF parentCentre, QPointF halfSize)
{
    moveUnfollowed(item, positionAt(item, place, offsetCleared, parentCentre, halfSize));
}

void SeaFish::onCreated()
{
    setTransformOrigin(Center);
    m_flips = body->findChild<QQuickScale*>("flip", Qt::FindDirectChildrenOnly);
    Q_ASSERT(m_flips);
    fitPicture();
}

void SeaFish::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size() && isCreated())
        fitPicture();
}

void SeaFish::fitPicture()
{
    // The picture fills the fish, and only a new kind changes the fish's size: set here, its size and the flips'
    // centre cost no binding, no script and no listener of the fish's that each move and turn would tell.
    body->setSize(size());
    m_flips->setOrigin(QVector3D(float(width() / 2), float(height() / 2), 0));
}

void SeaFish::showFlips()
{
    // Each tells the picture of a change, but not of a write that changes nothing.
    m_flips->setXScale(m_flipX);
    m_flips->setYScale(m_flipY);
}

void SeaFish::SetFishGame(float turn, const fis::Fish& record, std::shared_ptr<const CatmullRom> curve)
{
    fish = record;
    deltaRotate = turn;
    HP = record.bullet;
    m_stage = 0;
    // Fish side by side beat out of step; the phase comes from the place, so that the game's draws are left alone.
    const QPointF spawnedAt = localPosition(this);
    m_beat = std::fmod(std::abs(spawnedAt.x() * 0.7 + spawnedAt.y() * 1.3), 2 * std::numbers::pi);
    entered = false;
    outsideFor = 0;
    standFor = 0;
    slowTime = 0;
    multiSpeed = 1;
    const fish::FishArt& art = fish::artOf(record.id);
    m_art = &art;
    runSpeed = art.runSpeed;
    // It keeps its centre where the spawner put it; a fish taken back as the same kind is of that size already.
    if (width() != art.size || height() != art.size) {
        setSize(QSizeF(art.size, art.size));
        setLocalPosition(this, spawnedAt);
    }
    m_halfSize = QPointF(width(), height()) / 2;
    body->setSource(art.picture);
    m_flipX = -1;
    m_flipY = 1;
    showFlips();
    // The spawn and a path place it by its offset.
    m_tailDue = m_flipDue = m_placeDue = m_offsetCleared = false;
    body->setRotation(0);
    m_shownTail = 0;
    m_heading = rotation();
    m_headingSeen = std::numeric_limits<double>::quiet_NaN();
    body->setOpacity(1);
    startScale = 1;
    setScale(1);
    setOpacity(1);
    m_place = localPosition(this) / fish::worldUnit;
    // The pool gives its nodes back at full speed and going: their tweens' time need not be asked after.
    m_timeScale = 1;
    if (curve) {
        // The emoji look to the left: the fish is turned so that it looks where it swims, with the tail's beat put on
        // the same rotation.
        path = tween::path(this, std::move(curve), 70.0 / std::max(0.5f, runSpeed), {.turn = [this](double degrees) {
                               m_heading = -degrees;
                               showTurn();
                           }});
    } else {
        // A path of an earlier life is over, but asking it so would read its state at every step.
        path = {};
    }
}

bool SeaFish::looksLike(const fis::Fish& record) const
{
    return m_art == &fish::artOf(record.id);
}

void SeaFish::mirror()
{
    m_flipX = -m_flipX;
    showFlips();
    if (m_shownTail != 0)
        showTurn();
}

void SeaFish::step(bool frozen, double stepSeconds)
{
    if (frozen) {
        multiSpeed = 0;
    } else if (slowTime > 0) {
        slowTime -= stepSeconds;
        multiSpeed = 0.5;
    } else {
        slowTime = 0;
        multiSpeed = 1;
    }
    // A dead fish goes no further, but its death keeps the sea's pace: it stands still while the sea is frozen and
    // goes on at the thaw, where a fish killed in a freeze used to lie there for good.
    if (m_stage != 1 && standFor > 0) {
        if (!frozen)
            standFor -= stepSeconds;
        return;
    }
    if (multiSpeed != m_timeScale) {
        m_timeScale = multiSpeed;
        tween::setTimeScale(this, multiSpeed);
    }
    if (m_stage == 1)
        return;
    // The tail beats with the speed: slowed it beats slowly, frozen not at all; out of sight it need not.
    if (multiSpeed > 0 && entered) {
        // Within a turn the remainder is the phase itself, so it is taken only past one.
        m_beat += multiSpeed * stepSeconds * beatsPerSecond * 2 * std::numbers::pi;
        if (!(std::abs(m_beat) < 2 * std::numbers::pi))
            m_beat = std::fmod(m_beat, 2 * std::numbers::pi);
        // The tail's angle is worked out when it is shown: of a frame's steps, the last alone is seen.
        m_tailBeat = m_beat;
        m_tailDue = true;
    }
    // The heading changes only along a path or at a spawn: the flip and the way it swims are worked out anew then.
    if (m_heading != m_headingSeen) {
        m_headingSeen = m_heading;
        // Swimming to the left the picture would be upside down.
        const double heading = std::fmod(std::fmod(m_heading, 360) + 360, 360);
        m_headingFlipY = heading > 90 && heading < 270 ? -1 : 1;
        const double radians = m_heading * -std::numbers::pi / 180;
        m_way = QPointF(std::cos(radians), std::sin(radians));
    }
    if (m_headingFlipY != m_flipY) {
        m_flipY = m_headingFlipY;
        m_flipDue = true;
    }
    if (path.isRunning()) {
        m_place = localPosition(this) / fish::worldUnit;
        return;
    }
    // Along its own x axis, a hundredth of runSpeed world units a step.
    m_place += m_way * (multiSpeed * runSpeed / 100);
    m_placeDue = true;
}

void SeaFish::prepareStep() const
{
    fish::prefetchLines(this, sizeof(SeaFish));
    fish::prefetchItem(this);
}

void SeaFish::showStep()
{
    showStep(toQt(parentItem(), {}));
}

void SeaFish::showStep(QPointF parentCentre)
{
    bool turned = false;
    if (std::exchange(m_tailDue, false)) {
        m_shownTail = beatSine(m_tailBeat) * beatDegrees;
        turned = true;
    }
    if (std::exchange(m_flipDue, false)) {
        showFlips();
        turned = true;
    }
    // Along its path, the path's tween turns it later in the frame.
    turned = turned && !path.isRunning();
    if (!std::exchange(m_placeDue, false)) {
        if (turned)
            showTurn();
        return;
    }
    const QPointF position = positionAt(this, m_place, m_offsetCleared, parentCentre, m_halfSize);
    if (turned)
        moveAndTurnUnfollowed(this, position, shownAngle());
    else
        moveUnfollowed(this, position);
}

bool SeaFish::takeHit(bool slowing)
{
    --HP;
    const int bullets = std::max(fish.bullet, 1);
    const double grown = HP <= 0 ? 0.25 : 0.25 / bullets * (bullets - HP);
    // A hit on a fish that still grows from the last one takes over from it, from where it has grown to: the newer
    // tween would set the scale over the older's at every frame until the older ended. Each hit blinks from the same
    // dimness: a blink still brightening is ended rather than run on beneath this one.
    m_flinch.kill();
    looks().flinch = {.at = Clock::Instance().ticks(), .grownTo = startScale + grown};
    m_flinch = tween::progress(this, growSeconds, [this](double fraction) { showFlinch(fraction); }).ease(Ease::Linear);
    damage();
    if (HP > 0 && slowing)
        slow();
    return HP <= 0;
}

void SeaFish::damage()
{
    // It flinches: a blink and a jolt of the tail.
    fadeUnfollowed(body, blinkDimness);
    m_beat = std::fmod(m_beat + std::numbers::pi / 2, 2 * std::numbers::pi);
}

SeaFish::Looks& SeaFish::looks()
{
    if (!m_looks)
        m_looks = std::make_unique<Looks>();
    return *m_looks;
}

void SeaFish::showFlinch(double fraction)
{
    static const QEasingCurve bouncing(Ease::OutBounce);
    static const QEasingCurve brightening(Ease::OutQuad);
    static const Clock::Ticks blink = Clock::toTicks(blinkSeconds);
    Looks::Flinch& look = m_looks->flinch;
    if (!look.grownFrom)
        look.grownFrom = scale();
    scaleUnfollowed(
        this, tween::between(*look.grownFrom, look.grownTo, fraction == 1 ? 1 : bouncing.valueForProgress(fraction)));
    if (look.blinked)
        return;
    if (!look.dimmed)
        look.dimmed = body->opacity();
    const Clock::Ticks elapsed = Clock::Instance().ticks() - look.at;
    look.blinked = elapsed >= blink;
    fadeUnfollowed(body, tween::between(*look.dimmed, 1, tween::partEased(brightening, elapsed, blink)));
}

void SeaFish::die()
{
    if (m_stage == 1)
        return;
    // It turns over from where it is seen, which the step may not have shown yet; its picture takes the tail's turn
    // back, to spin from there.
    showStep();
    m_stage = 1;
    path.kill();
    turnUnfollowed(this, m_heading);
    turnUnfollowed(body, m_shownTail);
    OnClearTarget.fire();
    OnClearTarget.clear();
    fish::sound::coin();
    if (fish.id >= fis::bigFishId) {
        fish::sound::bigFishKill();
        fish::sound::fishX();
    }
    // Belly up, a spin, and gone.
    m_flipY = -m_flipY;
    showFlips();
    looks().death = {
        .at = Clock::Instance().ticks(), .spunTo = body->rotation() + spinDegrees, .grownTo = scale() * deathGrowth};
    tween::progress(this, deathGrowSeconds + deathFadeSeconds, [this](double fraction) {
        showDeath(fraction);
    }).ease(Ease::Linear);
}

void SeaFish::showDeath(double fraction)
{
    static const QEasingCurve speeding(Ease::InQuad);
    static const QEasingCurve slowing(Ease::OutQuad);
    static const Clock::Ticks spin = Clock::toTicks(spinSeconds);
    static const Clock::Ticks grow = Clock::toTicks(deathGrowSeconds);
    static const Clock::Ticks fade = Clock::toTicks(deathFadeSeconds);
    static const Clock::Ticks whole = Clock::toTicks(deathGrowSeconds + deathFadeSeconds);
    Looks::Death& look = m_looks->death;
    if (!look.spun) {
        if (!look.spunFrom)
            look.spunFrom = angleOf(body);
        const Clock::Ticks elapsed = Clock::Instance().ticks() - look.at;
        look.spun = elapsed >= spin;
        turnUnfollowed(body, -tween::between(*look.spunFrom, look.spunTo, tween::partEased(speeding, elapsed, spin)));
    }
    // The fish's own time, in whole ticks as the tween counts them.
    const Clock::Ticks elapsed = tween::ticksAt(fraction, whole);
    if (!look.grown) {
        if (!look.grownFrom)
            look.grownFrom = scale();
        look.grown = elapsed >= grow;
        scaleUnfollowed(this, tween::between(*look.grownFrom, look.grownTo, tween::partEased(slowing, elapsed, grow)));
    }
    if (elapsed < grow)
        return;
    if (!look.fadedFrom)
        look.fadedFrom = opacity();
    fadeUnfollowed(this, tween::between(*look.fadedFrom, 0, tween::partEased(slowing, elapsed - grow, fade)));
}

void SeaFish::makeEntrance(double standSeconds)
{
    standFor = 1 + standSeconds;
    setScale(0);
    tween::scaleTo(this, 1, 1).ease(Ease::OutBack);
}
