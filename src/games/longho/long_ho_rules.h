// What the Long Ho window works out for itself, apart from its widgets.
#pragma once

#include "core/money.h"
#include "network/his.h"

#include <QString>

#include <optional>

namespace long_ho {

// The ranks that a hand can have, weakest first; the server sends their index.
constexpr int rankingCount = 10;
// The cards of a hand that are shown.
constexpr int handSlots = 5;

// What a prepared amount becomes: never below 0 nor above the balance.
Money cappedAmount(Money amount, Money balance);

// The countdown: "00:" and the whole seconds left, at least two digits.
QString countdownText(int secondsLeft);

// The language key that names a hand's rank; none for a rank that the game does not have.
std::optional<QString> rankingKey(int resultType);

enum class Winner { Dragon, Tiger, Both };
// Whose figure cheers: the better rank's, or both when the ranks are equal.
Winner cheering(int longResultType, int hoResultType);

// The pictures of a hand as far as it has slots; a name that is no card shows the back.
QStringList cardPictures(const QStringList& hand);

// What the player staked on a side in all: the dragon's slot 0, the tiger's any other.
Money stakeOn(const QList<MyBet>& bets, bool onDragon);

// The angle that the money switch turns to from where it stands.
double switchAngle(double present);

} // namespace long_ho
