/*
 * Turns the barrel, holds one target and fires at it. Play starts the firing loop only while
 * botPos is negative, so SetGunGameUser has to come before it; a computer seat uses the same
 * aiming and target code, but FishMainView::botFire fires for it. A target is let go when its fish
 * raises OnClearTarget, when its time runs out or when the loop finds it outside the cone.
 */
#include "games/fish/fish_gun.h"

#include "games/fish/sea.h"

#include <QLineF>

#include <cmath>
#include <numbers>

void FishGun::onCreated()
{
    origin->setTransformOrigin(QQuickItem::Bottom);
    enableFrames();
}

void FishGun::setAim(QQuickItem* aim)
{
    m_aim = aim;
    // A marker that is visible at the start must count as shown, or placeAim would return early
    // and never hide it.
    m_aimShown = aim && aim->isVisible();
    placeAim();
}

void FishGun::onFrame(double)
{
    placeAim();
}

void FishGun::placeAim()
{
    // The player's own target only: a computer player's aim is its own business.
    const bool aiming = botPos < 0 && m_target && m_sea && isVisible();
    if ((!aiming && !m_aimShown) || !m_aim)
        return;
    if (aiming)
        setLocalPosition(m_aim, positionIn(m_target, m_sea));
    if (m_aim->isVisible() != aiming)
        m_aim->setVisible(aiming);
    m_aimShown = aiming;
}

QPointF FishGun::place() const
{
    return m_sea ? positionIn(const_cast<FishGun*>(this), m_sea) : QPointF();
}

double FishGun::angle() const
{
    // Item rotation grows clockwise and this angle the other way: a barrel pointing right has
    // rotation 90 and angle -90, and muzzle then lies one barrel length to the right.
    return -origin->rotation();
}

QPointF FishGun::muzzle() const
{
    const double radians = angle() * std::numbers::pi / 180;
    return place() + QPointF(-std::sin(radians), std::cos(radians)) * origin->height();
}

bool FishGun::isInsideCone(QPointF point) const
{
    const QPointF from = place();
    const double distance = QLineF(from, point).length();
    if (distance <= 0)
        return true;
    const double k = (point.y() - from.y()) / distance;
    const double c = std::cos(minR * std::numbers::pi / 180);
    // k is the cosine of the angle from straight up. With minR 80, c is about 0.17: a point 3
    // across and 4 up has k 0.8 and is inside, one 10 across and 1 up has 0.1 and is outside.
    // Above 90 c is negative, and k must be at or below it.
    return !((c > 0 && k < c) || (c < 0 && k > c));
}

void FishGun::aimAt(QPointF point)
{
    const QPointF from = place();
    // The bearing from the y axis toward the x axis; the barrel's y axis then points at the point.
    double bearing = std::atan2(point.x() - from.x(), point.y() - from.y()) * 180 / std::numbers::pi;
    if (bearing < 0)
        bearing += 360;
    origin->setRotation(bearing);
}

void FishGun::SetGunGameUser(int level, Money bet)
{
    bulletTypeLevel = level;
    bulletType = bet;
    botPos = -1;
    levelLuck = 0;
    setProperty("level", level);
}

void FishGun::SetGunGameBot(int seat, int level, Money bet, int luck)
{
    botPos = seat;
    bulletTypeLevel = level;
    bulletType = bet;
    levelLuck = luck;
    setProperty("level", level);
}

void FishGun::Play()
{
    // Without this a second Play would leave two loops firing at once.
    m_firing.stop();
    if (botPos < 0)
        m_firing = start(fireOwn());
}

void FishGun::Pause()
{
    // The firing loop is not stopped here; it idles until a flag or a target wakes it.
    ClearForNextTarget();
    shooting = false;
    autoFire = false;
    findBoss = false;
}

void FishGun::Shutdown()
{
    Pause();
    stopAllRoutines();
    // The timer that would have ended the slowing has just been stopped, so the flag is reset by
    // hand.
    slowing = false;
    bulletTypeLevel = 0;
    bulletType = 0;
}

void FishGun::Slow()
{
    // A second use starts the 15 seconds again; the older timer would otherwise end it early.
    m_slow.stop();
    slowing = true;
    m_slow = after(slowSeconds, [this] { slowing = false; });
}

void FishGun::SetAutoAim(SeaFish* fish)
{
    if (!fish || fish == m_target || fish->isDead())
        return;
    // Unsubscribes from the old fish first, so that its later death cannot clear the new target.
    ClearForNextTarget();
    m_target = fish;
    fish->OnClearTarget.add(this, [this] { ClearTarget(); });
    // The jackpot fish alone is followed without a time limit.
    if (fish->record().id != fis::jackpotId)
        m_clearTarget = after(autoAimTime, [this] { ClearForNextTarget(); });
}

void FishGun::ClearTarget()
{
    m_target = nullptr;
    m_clearTarget.stop();
    placeAim();
}

void FishGun::ClearForNextTarget()
{
    if (m_target)
        m_target->OnClearTarget.remove(this);
    ClearTarget();
}

Routine FishGun::fireOwn()
{
    while (true) {
        if (!shooting && !autoFire && !m_target) {
            // The loop must wait on its idle path too, or it would never give control back.
            co_await nextFrame();
            continue;
        }
        if (m_target) {
            const QPointF at = positionIn(m_target, m_sea);
            if (isInsideCone(at)) {
                aimAt(at);
            } else {
                ClearForNextTarget();
                // The gun swings to the middle of the sea, and this turn's shot still goes there.
                aimAt({0, 0});
            }
        }
        if (m_sea)
            m_sea->fire(*this, slowing);
        co_await seconds(betweenDelay);
    }
}
