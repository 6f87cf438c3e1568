/*
 * Holds the decisions of the computer seats as functions that keep no state between calls: the
 * caller passes in the coins, the bets and the random source, and applies the answer itself.
 */
#include "games/fish/fish_bots.h"

#include "engine/random.h"
#include "games/fish/fish_rules.h"

namespace fish::bots {

const QStringList& names()
{
    static const QStringList list{"Bot Dara", "Bot Linh",  "Bot Sokha", "Bot Minh", "Bot Vanna", "Bot Hoa",
                                  "Bot Rith", "Bot Trang", "Bot Bopha", "Bot Nam",  "Bot Kosal", "Bot Mai"};
    return list;
}

Money startingCoins(Money playerCoins, Random& random)
{
    constexpr Money largest = 429'496'728;
    Money drawn = 0;
    if (playerCoins <= largest) {
        const int low = int(float(std::max<Money>(playerCoins, 0)) * 0.5f);
        const int high = int(float(std::max<Money>(playerCoins, 0)) * 1.2f);
        // For a player with 10,000 coins the draw runs from 5,000 to 11,999; a draw of 5,003
        // becomes 5,000 below. With no coins it is 0, which ends as 10,000.
        drawn = random.between(low, std::max(low, high - 1));
    } else {
        drawn = random.between(1'000'000, 20'000'000 - 1);
    }
    const Money coins = drawn / 10 * 10;
    return coins < 1000 ? 10'000 : coins;
}

QString nameFor(qint64 unixSeconds, int seat, const QStringList& taken)
{
    const qint64 count = names().size();
    // Within one second, seats 0 to 3 start 0, 10, 8 and 6 names along the list of 12. The second
    // remainder keeps the index from being negative.
    const qint64 first = ((unixSeconds + seat * 10) % count + count) % count;
    for (qint64 step = 0; step < count; ++step)
        if (const QString& name = names()[int((first + step) % count)]; !taken.contains(name))
            return name;
    return names()[int(first)];
}

bool claimsKill(float mul, int seat, Random& random)
{
    return rollKill(mul, seat, random);
}

int affordableLevel(Money coins, int divisor, const QList<Money>& bets)
{
    const Money afford = divisor > 0 ? coins / divisor : 0;
    int level = 0;
    for (int i = 0; i <= maxLevel && i < bets.size(); ++i) {
        // The bets must rise: the search stops at the first one too dear. Level 0 is also the
        // answer when not even the first bet is affordable.
        if (bets[i] > afford)
            break;
        level = i;
    }
    return level;
}

bool leavesAfterWin(Money coins, Money startCoins, Random& random)
{
    // Whole division: 2.9 times the start counts as 2 and never leaves, while 5 times or more
    // always does.
    const Money ratio = startCoins > 0 ? coins / startCoins : 0;
    return ratio > random.between(2, 4);
}

bool hasEnoughForMinimum(Money coins, const QList<Money>& bets, Random& random)
{
    return !bets.isEmpty() && coins >= bets.first() * random.between(5, 9);
}

} // namespace fish::bots
