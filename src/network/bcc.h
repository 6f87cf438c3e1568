// Service "bcc": Bau Tom, three picture dice over six faces in one room of the main currency. It speaks in the Tai Xiu
// records for entering, steps and bets, and has records of its own for the room, the payout and the money history.
#pragma once

#include "network/txm.h"

namespace bcc {

constexpr int roomId = 300000;
// A slot id and a die value are one number: the face, from 0.
constexpr int faces = 6;
constexpr int diceCount = 3;

namespace Step {
constexpr int idle = 0;
constexpr int betting = 1;
constexpr int paying = 2;
} // namespace Step

inline bool isFace(int value)
{
    return value >= 0 && value < faces;
}

// One slot of the table, as entering tells it.
struct SlotInfo {
    QString name;
    QString userId;
    int count{}; // bets on the slot
    Money totalBet{};
    Money bet{}; // the player's own
    int id{};
};
BOOST_DESCRIBE_STRUCT(SlotInfo, (), (name, userId, count, totalBet, bet, id))

// The reply to entering. Slots are in slot order.
struct RoomInfo {
    int roomId{};
    QString roundId;
    QList<SlotInfo> slots_;
    TXMStep timeStep;
    QList<int> result;           // the last throw
    QList<Money> betValues;      // the chips, in button order
    QList<QList<int>> histories; // the last throws, oldest first
};
BOOST_DESCRIBE_STRUCT(RoomInfo, (), (roomId, roundId, slots_, timeStep, result, betValues, histories))

struct BCCSlotWin {
    int slotId{};
    Money win{};
};
BOOST_DESCRIBE_STRUCT(BCCSlotWin, (), (slotId, win))

// The payout of a round, to each player.
struct BauTomResult {
    QString userId;
    Money win{};
    Money money{}; // the new balance of the main currency; 0 leaves it as it is
    qint64 wait{}; // milliseconds left of the paying step
    Money moneyK{};
    QList<int> result;
    std::optional<QList<BCCSlotWin>> slotWins;
};
BOOST_DESCRIBE_STRUCT(BauTomResult, (), (userId, win, money, wait, moneyK, result, slotWins))

struct BCCMoneyHistoryRequest {
    int offset{};
    int limit{};
};
BOOST_DESCRIBE_STRUCT(BCCMoneyHistoryRequest, (), (offset, limit))

// One own bet of a past round.
struct BCCMoneyHistory {
    QString roundId;
    QString userId;
    int slotId{};
    Money bet{};
    Money win{};
    qint64 time{}; // unix seconds
    QList<int> result;
};
BOOST_DESCRIBE_STRUCT(BCCMoneyHistory, (), (roundId, userId, slotId, bet, win, time, result))

struct BCCMoneyHistoryResponse {
    QList<BCCMoneyHistory> result;
    int offset{};
};
BOOST_DESCRIBE_STRUCT(BCCMoneyHistoryResponse, (), (result, offset))

} // namespace bcc
