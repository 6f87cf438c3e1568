/*
 * Makes the child items swell and shrink in endless loops, and after 25 seconds kills the loops
 * and sets the items to scale 0.
 */
#include "ui/win/auto_disable.h"

#include <cmath>

namespace {

constexpr double playSeconds = 25;
constexpr double swellSeconds = 0.35;
// Not a divisor of the swell, so that neighbours are out of step.
constexpr double stagger = 0.27;

} // namespace

void AutoDisable::setSparkling(bool sparkling)
{
    // The new state is stored before the early return, so that onActivated() can act on it later.
    if (std::exchange(m_sparkling, sparkling) == sparkling || !isCreated() || !isActive())
        return;
    if (sparkling) {
        sparkle();
    } else {
        stopAllRoutines();
        AutoDisableParticle();
    }
}

void AutoDisable::onActivated()
{
    if (m_sparkling)
        sparkle();
    else
        AutoDisableParticle();
}

void AutoDisable::sparkle()
{
    // The timer of an earlier run would otherwise end this one too soon.
    stopAllRoutines();
    AutoDisableParticle();
    double delay = 0;
    for (QQuickItem* spark : childItems()) {
        m_swells.push_back(tween::scaleTo(spark, 1, swellSeconds).delay(delay).loops(Tween::endless, true));
        // Wraps at one swell and return, 0.7 seconds: the delays go 0, 0.27, 0.54, then 0.81
        // becomes 0.11.
        delay = std::fmod(delay + stagger, 2 * swellSeconds);
    }
    after(playSeconds, [this] { AutoDisableParticle(); });
}

void AutoDisable::AutoDisableParticle()
{
    for (const Tween& swell : std::exchange(m_swells, {}))
        swell.kill();
    for (QQuickItem* spark : childItems())
        spark->setScale(0);
}
