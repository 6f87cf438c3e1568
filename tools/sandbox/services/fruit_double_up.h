// What the two fruit machines share: the player's balances as their replies carry them, and the big/small double-up
// of a win, a number from 1 to 12 where small is up to 6 and big from 7, a right guess paying twice the stake.
#pragma once

#include "network/xes.h"
#include "sandbox/sandbox.h"

namespace sandbox {

UserResult fruitBalances(const Account& account);

// A seat's win that may be doubled, and what the double-up is played and logged in.
struct FruitStake {
    QString gameId;
    int moneyType = 0;
    Money creditPrice = 0;
    Money& pendingWin; // credits; after the draw, what it won
};

// Takes the stake, draws (or uses the fixed draw, once) and logs the round; the reply to send. A stake that cannot be
// doubled is refused on the call, and nothing is returned.
std::optional<XES3_Response> drawDoubleUp(Sandbox& sandbox, const Call& call, Account& account, int big, Money credit,
                                          FruitStake stake, std::optional<int>& fixedDraw, qint64 roundId);

} // namespace sandbox
