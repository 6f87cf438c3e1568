// The fish game's rules without widgets: the kill roll, what a kill pays and how many coins fly, the gun levels, the
// automatic buy-in and the practice fish list. Numbers from the server are checked here before they are truncated,
// raised or multiplied.
#pragma once

#include "core/money.h"
#include "network/fis.h"

#include <optional>

class Random;

namespace fish {

constexpr int maxCoins = 6;
// The largest multiplier and bet that the game takes from outside; past them a fish or a level is no use.
constexpr float maxMul = 1'000'000;
constexpr Money maxBet = Money(1) << 40;

// The shape of a number from outside is known before it is used.
bool isUsable(const fis::Fish& fish);
inline bool isUsableBet(Money bet)
{
    return bet > 0 && bet <= maxBet;
}

// A fish at zero hit points dies when a draw from 0 to range - 1 is 0; 0 or less always dies. The power is single
// precision, as the multiplier is.
int killRange(float mul, int levelLuck);
bool rollKill(float mul, int levelLuck, Random& random);

// Coins that fly to a seat on a kill: the multiplier's whole part, and all of them for the jackpot fish.
int coinCount(const fis::Fish& fish);
// bet × mul in single precision, cut toward zero; 0 for a fish or bet that is not usable.
Money payout(Money bet, float mul);

// The gun levels of a room: the bets by level, from which the player uses 1 up to the last.
class BetLevels {
public:
    static constexpr int lowestOwn = 1;

    BetLevels() = default;
    explicit BetLevels(QList<Money> bets) : m_bets(std::move(bets)) {}

    // Every bet is usable, and there is a level the player may take.
    bool isPlayable() const;
    int last() const { return int(m_bets.size()) - 1; }
    // Into the player's range; a level past the list takes the last.
    int clamp(int level) const;
    Money bet(int level) const { return m_bets.value(clamp(level)); }
    const QList<Money>& bets() const { return m_bets; }

private:
    QList<Money> m_bets;
};

// What the automatic buy-in does when a shot of the player is refused for want of fish coins.
struct AutoBuyIn {
    static constexpr double spacing = 2; // seconds between two buys

    enum class Step { Buy, OpenShop, Wait };
    struct Decision {
        Step step{};
        Money amount{}; // for Buy
    };

    // While it is on and the player has money: buy the smaller of the money and the last amount bought, once in two
    // seconds; with no money it switches itself off and the shop opens.
    Decision onShort(Money money, double now);
    void restart(); // at each login: on, 1000, and no buy yet

    bool isOn = true;
    Money lastCashIn = 1000;
    std::optional<double> lastSent;
};

// The practice room's own kinds of fish: none pays back more than its hits cost.
const QList<fis::Fish>& practiceFishes();
// The hits that a kind costs on average before it dies to the player's gun in practice.
double practiceHits(const fis::Fish& fish);

} // namespace fish
