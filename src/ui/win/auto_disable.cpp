#include "ui/win/auto_disable.h"

#include <cmath>

namespace {

constexpr double playSeconds = 25;
constexpr double swellSeconds = 0.35;
// Not a divisor of the swell, so that neighbours are out of step.
constexpr double stagger = 0.27;

} // namespace

void AutoDisable::onActivated()
{
    AutoDisableParticle();
    double delay = 0;
    for (QQuickItem* spark : childItems()) {
        tween::scaleTo(spark, 1, swellSeconds).delay(delay).loops(Tween::endless, true);
        delay = std::fmod(delay + stagger, 2 * swellSeconds);
    }
    after(playSeconds, [this] { AutoDisableParticle(); });
}

void AutoDisable::AutoDisableParticle()
{
    for (QQuickItem* spark : childItems()) {
        tween::killAll(spark);
        spark->setScale(0);
    }
}
