/*
 * Works out kills, coins, payouts, gun levels and automatic buy-ins from plain values. A fish or
 * bet that fails its check yields no coins or pay, not an error. AutoBuyIn alone changes between
 * calls, keeping its switch and the time of its last buy.
 */
#include "games/fish/fish_rules.h"

#include "engine/random.h"

#include <cmath>

namespace fish {

bool isUsable(const fis::Fish& fish)
{
    return std::isfinite(fish.mul) && fish.mul >= 0 && fish.mul <= maxMul && fish.bullet >= 0;
}

int killRange(float mul, int levelLuck)
{
    if (!std::isfinite(mul) || mul < 1)
        return 0;
    const float raised = std::pow(std::min(mul, maxMul), 0.35f);
    // A multiplier of 100 is cut to 5 after the power, so at luck 0 the range is 2 × 5 = 10, one
    // kill in ten draws; a higher levelLuck makes kills rarer.
    return (std::clamp(levelLuck, 0, 100) + 2) * int(raised);
}

bool rollKill(float mul, int levelLuck, Random& random)
{
    const int range = killRange(mul, levelLuck);
    return range <= 0 || random.between(0, range - 1) == 0;
}

int coinCount(const fis::Fish& fish)
{
    if (fish.id == fis::jackpotId)
        return maxCoins;
    if (!isUsable(fish))
        return 0;
    return std::min(int(fish.mul), maxCoins);
}

Money payout(Money bet, float mul)
{
    if (!isUsableBet(bet) || !std::isfinite(mul) || mul < 0 || mul > maxMul)
        return 0;
    return Money(float(bet) * mul);
}

bool BetLevels::isPlayable() const
{
    return m_bets.size() > lowestOwn && std::ranges::all_of(m_bets, isUsableBet);
}

int BetLevels::clamp(int level) const
{
    // std::clamp needs ordered bounds: an empty list has last() at -1 and gives -1 to 0, a single
    // bet gives 0 to 0.
    return std::clamp(level, std::min(lowestOwn, last()), std::max(last(), 0));
}

AutoBuyIn::Decision AutoBuyIn::onShort(Money money, double now)
{
    if (isOn && money <= 0)
        isOn = false;
    if (!isOn)
        return {Step::OpenShop};
    if (lastSent && now - *lastSent <= spacing)
        return {Step::Wait};
    lastSent = now;
    return {Step::Buy, std::min(money, lastCashIn)};
}

void AutoBuyIn::restart()
{
    *this = AutoBuyIn();
}

const QList<fis::Fish>& practiceFishes()
{
    // Kind 0 pays the practice jackpot, 5.000.000 and rising; at a bet of 10 the pot would have to pass a thousand
    // million before it paid back its hits.
    static const QList<fis::Fish> fishes{
        {0, 0, 100'000'000}, {1, 1.5f, 1}, {2, 2, 2},    {3, 3, 2},    {4, 4, 3},     {5, 5, 4},
        {6, 6, 5},           {7, 8, 6},    {8, 10, 7},   {9, 12, 9},   {10, 15, 12},  {11, 20, 17},
        {12, 25, 20},        {13, 40, 35}, {14, 60, 53}, {15, 80, 73}, {16, 100, 92},
    };
    return fishes;
}

double practiceHits(const fis::Fish& fish)
{
    // The hit that empties the fish already rolls, hence the - 1: kind 16 takes 91 + 10 = 101 hits
    // on average and pays 100.
    return std::max(fish.bullet, 1) - 1 + std::max(2 * int(std::pow(fish.mul, 0.35f)), 1);
}

} // namespace fish
