// One round of a two-sided game as its detail shows it: every bet on each side, and what they add up to.
#pragma once

#include "network/his.h"
#include "network/txm.h"

#include <optional>

struct RoundDetail {
    QString roundId;     // the reply's, or the one asked for when the service's reply has none
    QStringList outcome; // the pictures of the result: dice, cards
    QString score;       // what the result counts, such as the sum of the dice
    bool firstSideWon = false;
    QList<TXMBetSlot> first; // big, the dragon
    QList<TXMBetSlot> second;
    QString bestName;
    Money bestWin = 0;
};

namespace round_detail {

// One line of the list of bets: the bets at the same place on each side.
struct BetPair {
    std::optional<TXMBetSlot> first;
    std::optional<TXMBetSlot> second;
};

QList<BetPair> pairs(const RoundDetail& detail);
Money staked(const QList<TXMBetSlot>& bets);
Money refunded(const QList<TXMBetSlot>& bets);

// The round that many places after the one with that id, or before it for a negative count, if there is one.
std::optional<RoundHistory> neighbour(const QList<RoundHistory>& rounds, const QString& roundId, int places);

// At most eight characters of the name, and "..." when there were more. A character is what a reader sees as one.
QString shortName(const QString& name);

} // namespace round_detail
