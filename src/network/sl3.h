// Services "sl3", "s34" and "s3w": the 3-reel mini slots, one protocol under three codes.
#pragma once

#include "network/cnf.h"
#include "network/slo_bonus.h"

struct SL3_0_Request {
    int moneyType{};
    QString subGameId; // the room index
};
BOOST_DESCRIBE_STRUCT(SL3_0_Request, (), (moneyType, subGameId))

struct SL3_1_Request {
    QString roomId; // a string on the wire
    QList<int> lines;
    int oneLinePrice{};
};
BOOST_DESCRIBE_STRUCT(SL3_1_Request, (), (roomId, lines, oneLinePrice))

struct SL3_99_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(SL3_99_Request, (), (roomId))

struct CollectiveCount {
    int index{}; // bet level
    int count{};
};
BOOST_DESCRIBE_STRUCT(CollectiveCount, (), (index, count))

struct CollectiveItem {
    QString id;
    QList<CollectiveCount> counts;
};
BOOST_DESCRIBE_STRUCT(CollectiveItem, (), (id, counts))

// The collectible meters of an "s34" room.
struct CollectiveResult {
    QList<CollectiveItem> collectives;
    Money winCl{};
    QList<int> adds;
    QList<QList<Money>> prices; // by collectible, then by bet level
};
BOOST_DESCRIBE_STRUCT(CollectiveResult, (), (collectives, winCl, adds, prices))

struct SL3_0_Response {
    int roomId{};
    int moneyType{};
    QString subGameId;
    int freeCount{};
    QList<int> oneLinePrices;
    Money winUserMoney{};
    std::optional<CollectiveResult> collective;
    std::optional<TotalBetConfig> betConfig;

    const QList<int>& bets() const { return betsInForce(betConfig, oneLinePrices); }
};
BOOST_DESCRIBE_STRUCT(SL3_0_Response, (),
                      (roomId, moneyType, subGameId, freeCount, oneLinePrices, winUserMoney, collective, betConfig))

struct SL3_1_Response {
    QList<int> extraResult; // one symbol for each bonus reel
    QList<QList<int>> results;
    std::optional<UserResult> user;
    Money win{};
    int freeCount{};
    int resultType{};
    QList<LineResult> lineResults;
    QString miniGameId;
    Money payHu{};
    Money winUserMoney{};
    Money moneyAfterBet{};
    std::optional<CollectiveResult> collectiveResult;
};
BOOST_DESCRIBE_STRUCT(SL3_1_Response, (),
                      (extraResult, results, user, win, freeCount, resultType, lineResults, miniGameId, payHu,
                       winUserMoney, moneyAfterBet, collectiveResult))

struct SL3_4_Push {
    QString roundId;
};
BOOST_DESCRIBE_STRUCT(SL3_4_Push, (), (roundId))
