// Service "lho": Long Ho, a hand of cards for the dragon and one for the tiger, in two rooms on one timeline. It speaks
// in the Tai Xiu records, whose first side is the dragon; only the payout has one of its own.
#pragma once

#include "network/txm.h"

namespace LhoRoomId {
constexpr int Kim = 869696;     // played for the main currency
constexpr int KimKhoa = 896969; // any other id is taken for this one
} // namespace LhoRoomId

namespace LhoSide {
constexpr int Dragon = 0; // any other slot is the tiger
constexpr int Tiger = 1;
} // namespace LhoSide

namespace LhoStep {
// The index of the step in which bets are taken.
constexpr int betting = 1;
} // namespace LhoStep

// The payout of one room's round. The cards are in the order in which they are turned.
struct LHO5_Push {
    std::optional<TXM4_Push> refund;
    bool dragon{};            // the dragon won
    std::optional<User> user; // the player's balances once paid
    Money totalLong{};
    Money totalHo{};
    Money winMoney{};
    QStringList longResult;
    QStringList hoResult;
    QString longResultRaw;
    QString hoResultRaw;
    QString roundId;
    Money winUserMoney{};
    int moneyType{};
    int longResultType{}; // the rank of the dragon's hand
    int hoResultType{};
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(LHO5_Push, (),
                      (refund, dragon, user, totalLong, totalHo, winMoney, longResult, hoResult, longResultRaw,
                       hoResultRaw, roundId, winUserMoney, moneyType, longResultType, hoResultType, roomId))
