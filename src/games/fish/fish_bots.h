// The computer's seats of the online room, as rules without widgets: what a computer player starts with, what it is
// called, when it claims a kill, which gun level its coins afford and when a win sends it home. Its coins are its own
// and never the player's; its names say what it is.
#pragma once

#include "core/money.h"

#include <QStringList>

class Random;

namespace fish::bots {

constexpr int maxLevel = 2;
constexpr int betDivisor = 30; // a computer player bets no more than its coins over this and a draw of 0 to 19
constexpr double minStay = 300;
constexpr double maxStay = 600;

const QStringList& names();

// A share of 0.5 to 1.2 of the player's coins, a multiple of 10 and no less than 10.000 when it would be below 1.000.
Money startingCoins(Money playerCoins, Random& random);
// By the second and the seat, so that two seats filled at once take different names; past a name that another seat
// already wears, so that no two computer players in the room look alike.
QString nameFor(qint64 unixSeconds, int seat, const QStringList& taken = {});
// At zero hit points a computer player's hit claims the kill only now and then; a fish below 1 always.
bool claimsKill(float mul, int seat, Random& random);
// The highest level, up to 2, whose bet is at most the coins over the divisor.
int affordableLevel(Money coins, int divisor, const QList<Money>& bets);
// After a gain: when its coins are more than 2 to 4 times what it sat down with, it has won enough.
bool leavesAfterWin(Money coins, Money startCoins, Random& random);
// Enough for a few of the smallest bets, 5 to 9 of them.
bool hasEnoughForMinimum(Money coins, const QList<Money>& bets, Random& random);

} // namespace fish::bots
