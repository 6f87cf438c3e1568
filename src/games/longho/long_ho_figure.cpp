/*
 * Restarts the sway from a fixed size and signals the mood only when it differs from the last one.
 */
#include "games/longho/long_ho_figure.h"

namespace {
constexpr double swayScale = 1.06;
constexpr double swayTime = 0.5;
} // namespace

void LongHoFigure::Play(bool sways, Mood mood)
{
    tween::killAll(body);
    // A sway killed halfway would leave the body larger than 1.
    body->setScale(1);
    if (sways)
        tween::scaleTo(body, swayScale, swayTime).loops(Tween::endless, true);
    if (std::exchange(m_mood, mood) != mood)
        emit moodChanged();
}
