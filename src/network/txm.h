// Service "txm": Tai Xiu, played in two rooms side by side. Times are milliseconds.
#pragma once

#include "network/common.h"
#include "network/user.h"

namespace TXMRoomId {
constexpr int Kim = 696969;     // played for the main currency
constexpr int KimKhoa = 969696; // played for the second currency
} // namespace TXMRoomId

namespace TXMSide {
constexpr int Big = 0; // any other value counts as small
constexpr int Small = 1;
// The least sum of three dice that is big.
constexpr int leastBigSum = 11;
} // namespace TXMSide

namespace TXMState {
constexpr auto Idle = "IDLE";
constexpr auto NewRound = "IDLENEWROUND";
constexpr auto Bet = "BET";
constexpr auto Balance = "CAN";
constexpr auto Pay = "PAY";
constexpr auto Refund = "REFUND";
} // namespace TXMState

// One step of a round; Long Ho and Bau Tom use it too.
struct TXMStep {
    QString state;
    qint64 time{};
    int index{};
    qint64 currentTime{};

    // From currentTime to time, or 0.
    qint64 remaining() const { return timeLeft(time, currentTime); }
};
BOOST_DESCRIBE_STRUCT(TXMStep, (), (state, time, index, currentTime))

struct RoundHistory {
    QString roundId;
    int result{}; // a TXMSide
};
BOOST_DESCRIBE_STRUCT(RoundHistory, (), (roundId, result))

struct TXM0_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(TXM0_Request, (), (roomId))

// The state of one room. Both rooms share the members from jp on.
struct TXM0_Response {
    Money totalBetBig{};
    Money totalBetSmall{};
    Money userBetBig{};
    Money userBetSmall{};
    int bigCount{};
    int smallCount{};
    TXMStep step;
    bool storm{};
    Money totalStorm{};
    QList<RoundHistory> history; // oldest first
    QList<int> result;
    QList<int> betValues;
    int roomId{};
    QString roundId;
    Money jp{};
    int stringJp{};
    int topWin{};
    bool eventActive{};
    int topLose{};
    float jpProgress{};
};
BOOST_DESCRIBE_STRUCT(TXM0_Response, (),
                      (totalBetBig, totalBetSmall, userBetBig, userBetSmall, bigCount, smallCount, step, storm,
                       totalStorm, history, result, betValues, roomId, roundId, jp, stringJp, topWin, eventActive,
                       topLose, jpProgress))

struct TXM2_Push {
    TXMStep step;
    int roomId{};
    Money winUserMoney{};
    QString roundId;
};
BOOST_DESCRIBE_STRUCT(TXM2_Push, (), (step, roomId, winUserMoney, roundId))

struct TXM3_Request {
    int roomId{};
    int slotId{};
    QString userId;
    Money bet{};
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(TXM3_Request, (), (roomId, slotId, userId, bet, moneyType))

// The reply to the player's own bet, and the push of anybody's.
struct TXM3_Response {
    QString slotName;
    QString userId;
    QString userName;
    int slotId{};
    Money bet{};
    Money totalUserBet{};
    Money totalUserInSlotBet{};
    Money totalBet{};
    Money cash{}; // the new balance, in a reply only
    int roomId{};
    int userBetCount{};
};
BOOST_DESCRIBE_STRUCT(TXM3_Response, (),
                      (slotName, userId, userName, slotId, bet, totalUserBet, totalUserInSlotBet, totalBet, cash,
                       roomId, userBetCount))

struct TXM4_Push {
    std::optional<User> user;
    Money refundMoney{};
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(TXM4_Push, (), (user, refundMoney, roomId))

// The result and payout of a round.
struct TXM5_Push {
    QList<int> result;
    int bigOrSmall{};
    std::optional<UserResult> user;
    Money winMoney{};
    int roomId{};
    QString roundId;
    std::optional<TXM4_Push> refund;
    Money tai{};
    Money xiu{};
    Money jp{};
    int stringJp{};
    int topWin{};
    bool eventActive{};
    int topLose{};
    float jpProgress{};

    bool IsStorm() const { return result.size() == 3 && result.count(result.first()) == 3; }
};
BOOST_DESCRIBE_STRUCT(TXM5_Push, (),
                      (result, bigOrSmall, user, winMoney, roomId, roundId, refund, tai, xiu, jp, stringJp, topWin,
                       eventActive, topLose, jpProgress))

struct TXMHistory {
    QString roundId;
    QList<int> result;
};
BOOST_DESCRIBE_STRUCT(TXMHistory, (), (roundId, result))

namespace LongLanNotifyType {
constexpr int Prepare = 0;
constexpr int Going = 1;
constexpr int Result = 2;
} // namespace LongLanNotifyType

struct TXM10_Push {
    QString message;
    int type{}; // a LongLanNotifyType
};
BOOST_DESCRIBE_STRUCT(TXM10_Push, (), (message, type))

struct TXM20_Request {
    QString tag;
    int roomId{};
    int type{}; // 0 winning streaks, 1 losing streaks
};
BOOST_DESCRIBE_STRUCT(TXM20_Request, (), (tag, roomId, type))

// One row of a list of streaks.
struct TXM20_Response {
    QString tag;
    int type{};
    int playerType{};
    int index{};
    int reward{};
    QString userId;
    QString displayName;
    Money totalBetWin{};
    Money totalBetLose{};
    int win{};
    int topWin{};
    int topLose{};
    int lose{};
    qint64 lastUpdate{};
};
BOOST_DESCRIBE_STRUCT(TXM20_Response, (),
                      (tag, type, playerType, index, reward, userId, displayName, totalBetWin, totalBetLose, win,
                       topWin, topLose, lose, lastUpdate))
