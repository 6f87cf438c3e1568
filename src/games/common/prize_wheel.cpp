/*
 * Turns a wheel to a sector, animated or at once, from one shared angle formula.
 */
#include "games/common/prize_wheel.h"

#include "engine/geometry.h"

#include <cmath>

double PrizeWheel::targetAngle(int index, int count, double offset)
{
    // Sector 3 of 12 with offset 15: 90 - 1800 + 15 = -1695.
    return double(index * 360 / count - turnsBack * 360) + offset;
}

Tween PrizeWheel::spinTo(int index)
{
    if (!has(index))
        return {};
    tween::killAll(this);
    // Drops whole turns without moving the picture: -1695 becomes -255, so turns do not pile up
    // over spins.
    const double from = std::fmod(angleOf(this), 360.0);
    setAngle(this, from);
    return tween::value(this, from, targetAngle(index, m_sectorCount, offset()), spinSeconds,
                        [this](double angle) { setAngle(this, angle); });
}

void PrizeWheel::stopAt(int index)
{
    if (!has(index))
        return;
    tween::killAll(this);
    setAngle(this, std::fmod(targetAngle(index, m_sectorCount, offset()), 360.0));
}
