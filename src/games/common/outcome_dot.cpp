/*
 * Turns one finished round into a dot's look and decides whether it pulses and takes taps. Init
 * may run repeatedly on the same dot, so it resets the earlier pulse first.
 */
#include "games/common/outcome_dot.h"

namespace {
constexpr double newestScale = 1.2;
constexpr double pulseTime = 0.6;
} // namespace

void OutcomeDot::Init(const RoundHistory& round, bool isTheLast)
{
    roundHistory = round;
    m_isBig = round.result == TXMSide::Big;
    m_isTheLast = isTheLast;
    emit changed();
    setInteractable(true);
    stopPulse();
    if (isTheLast) {
        mark->setScale(newestScale);
        // Loops until stopPulse kills it.
        tween::fadeTo(mark, 0.6, pulseTime).loops(Tween::endless, true);
    }
}

void OutcomeDot::DisableClicked()
{
    setInteractable(false);
    stopPulse();
}

void OutcomeDot::stopPulse()
{
    tween::killAll(mark);
    mark->setScale(1);
    mark->setOpacity(1);
}
