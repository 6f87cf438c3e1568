/*
 * Plays the jackpot effect on one reusable item that stays hidden between wins. SetJackpotEffect
 * resets the label and coins, starts their tweens and notes the time, which Close compares against
 * before it lets a tap hide the effect.
 */
#include "games/fish/fish_jackpot_effect.h"

#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "games/fish/fish_sound.h"

#include <cmath>
#include <numbers>

void FishJackpotEffect::onCreated()
{
    setVisible(false);
}

void FishJackpotEffect::SetJackpotEffect(Money amount, bool isPractice)
{
    // Drops the hide timer of an earlier jackpot, which would otherwise cut this one short.
    stopAllRoutines();
    fish::sound::fanfare();
    coinJackpotLabel->setText(StringClass::FormatFormMoney(amount));
    practiceLabel->setVisible(isPractice);
    shownAt = Clock::Instance().time();
    setVisible(true);
    setOpacity(1);
    coinJackpotLabel->setScale(0.2);
    tween::scaleTo(coinJackpotLabel, 1, 0.6).ease(Ease::OutBack);
    // A ring of coins bursts out from the middle.
    for (int i = 0; i < coins.size(); ++i) {
        QQuickItem* coin = coins[i];
        const double angle = 2 * std::numbers::pi * i / coins.size() + Random::Instance().real(-0.2, 0.2);
        const double reach = Random::Instance().real(260, 420);
        setLocalPosition(coin, {0, 0});
        coin->setOpacity(1);
        tween::moveTo(coin, QPointF(std::cos(angle) * reach, std::sin(angle) * reach * 0.6), 1.2).ease(Ease::OutCubic);
        // The fade ends 2.4 seconds in, before the effect hides at 3.
        tween::fadeTo(coin, 0, 0.8).delay(1.6);
    }
    after(lifetime, [this] { setVisible(false); });
}

void FishJackpotEffect::Close()
{
    if (Clock::Instance().time() - shownAt > closableAfter)
        setVisible(false);
}
