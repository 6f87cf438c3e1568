/*
 * Animates the bowl by moving its offset and opacity, and lets the player drag it within fixed
 * bounds. cover and drags both begin by killing running tweens, so only one thing moves the bowl
 * at a time.
 */
#include "games/taixiu/tai_xiu_bowl.h"

#include "engine/random.h"

namespace {
constexpr double shakeTime = 1.5;
constexpr double shakeStrength = 30;
constexpr int shakesPerSecond = 30;
constexpr double liftHeight = 250;
constexpr double liftTime = 1;
// As far as it may be dragged from the dice, so that it stays on the felt.
constexpr QPointF dragReach{330, 170};
} // namespace

void TaiXiuBowl::cover()
{
    hide();
    setVisible(true);
    setInteractable(true);
    const auto shake = [this, lastShake = -1](double progress) mutable {
        // The 1.5 seconds hold 45 jolts. At progress 0.5 this is jolt 22, with a reach of 15;
        // frames within the same jolt change nothing.
        const int now = int(progress * shakeTime * shakesPerSecond);
        if (std::exchange(lastShake, now) == now)
            return;
        const double reach = shakeStrength * (1 - progress);
        setOffset(this, QLineF::fromPolar(reach, Random::Instance().real(0, 360)).p2());
    };
    tween::progress(this, shakeTime, shake).ease(Ease::Linear);
}

void TaiXiuBowl::lift()
{
    setInteractable(false);
    tween::moveYTo(this, liftHeight, liftTime);
    tween::fadeTo(this, 0, liftTime).onComplete([this] { hide(); });
}

// Also puts back the offset and opacity that a drag or lift has changed, so the next cover starts
// from the resting place.
void TaiXiuBowl::hide()
{
    tween::killAll(this);
    setInteractable(false);
    setVisible(false);
    setOffset(this, {});
    setOpacity(1);
}

void TaiXiuBowl::OnBeginDrag(const Pointer&)
{
    tween::killAll(this);
    m_offsetAtDragStart = offsetOf(this);
}

void TaiXiuBowl::OnDrag(const Pointer& pointer)
{
    const QPointF wanted = m_offsetAtDragStart + pointer.position - pointer.pressPosition;
    setOffset(this, {std::clamp(wanted.x(), -dragReach.x(), dragReach.x()),
                     std::clamp(wanted.y(), -dragReach.y(), dragReach.y())});
}
