/*
 * Draws the whole roll as a function of progress, from 0 at the throw to 1 at rest, so lying still
 * is just the last moment of a roll.
 */
#include "games/common/dice/dice_tray.h"

#include <numbers>

void DiceTray::showAtRest(const QList<int>& values)
{
    hide();
    if (!dice::isThrow(values))
        return;
    for (int i = 0; i < dice::count; ++i)
        m_dice[i]->SetResult(values[i] - 1);
    showTumble(1);
    setVisible(true);
}

Tween DiceTray::roll(const QList<int>& values)
{
    // This stops an earlier roll and sets the results. Values that are no throw leave the tray
    // hidden, yet the tween still runs, so a caller waiting on it goes on.
    showAtRest(values);
    showTumble(0);
    return m_roll = tween::progress(this, rollTime, [this](double progress) { showTumble(progress); });
}

void DiceTray::hide()
{
    m_roll.kill();
    setVisible(false);
}

// The three circle the tray together while each spins, hops and turns over at a pace of its own.
void DiceTray::showTumble(double progress)
{
    constexpr double laps = 3;
    const double left = 1 - progress;
    setAngle(this, -360 * laps * left);
    for (int i = 0; i < dice::count; ++i) {
        // The dice start 16, 19 and 22 turns from rest and all count down to 0, where each shows
        // its result.
        const double turns = (16 + 3 * i) * left;
        // The hop is highest at odd turns and gone at even ones.
        const double hop = std::abs(std::sin(turns * std::numbers::pi / 2)) * left;
        DiceView* die = m_dice[i];
        die->showTurn(int(turns));
        die->setScale(1 + 0.3 * hop);
        setAngle(die, (i % 2 == 0 ? 70 : -70) * turns);
        // Like the angles and the hop, the offset shrinks with what is left, so the dice settle
        // without a jump.
        setOffset(die, QPointF(std::cos(turns + i), std::sin(turns * 1.3)) * 22 * left);
    }
}
