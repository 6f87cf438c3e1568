// Services "slo", "s45" and "s20": the line-slot machines. One set of records serves the three codes.
#pragma once

#include "network/cnf.h"
#include "network/slo_bonus.h"

struct SLO0_Request {
    int moneyType{};   // 0 the main currency, 1 the second
    QString subGameId; // the machine index
};
BOOST_DESCRIBE_STRUCT(SLO0_Request, (), (moneyType, subGameId))

// The room, on entering and on reconnecting.
struct SLO0_Response {
    int roomId{};
    int moneyType{};
    QString subGameId;
    int freeCount{};
    QList<int> oneLinePrices;
    std::optional<SLO2_Response> miniGameInfo; // a bonus game left open
    Money winUserMoney{};
    std::optional<TotalBetConfig> betConfig;

    const QList<int>& bets() const { return betsInForce(betConfig, oneLinePrices); }
};
BOOST_DESCRIBE_STRUCT(SLO0_Response, (),
                      (roomId, moneyType, subGameId, freeCount, oneLinePrices, miniGameInfo, winUserMoney, betConfig))

struct SLO1_Request {
    QString roomId; // a string on the wire
    QList<int> lines;
    int oneLinePrice{};
};
BOOST_DESCRIBE_STRUCT(SLO1_Request, (), (roomId, lines, oneLinePrice))

struct SLO1_Response {
    enum ResultType { Jackpot = 0, Bonus = 1, FreeSpins = 2 };

    QList<QList<int>> results; // by reel, then by cell
    std::optional<UserResult> user;
    Money win{};
    int freeCount{};
    int resultType = -1;
    QList<LineResult> lineResults;
    QString miniGameId;
    Money payHu{};
    Money winUserMoney{};
    Money moneyAfterBet{};
};
BOOST_DESCRIBE_STRUCT(SLO1_Response, (),
                      (results, user, win, freeCount, resultType, lineResults, miniGameId, payHu, winUserMoney,
                       moneyAfterBet))

// The ready spins of trial play, by machine family.
struct TryPlayData {
    QList<SLO1_Response> slo;
    QList<SLO1_Response> s20;
    QList<SLO1_Response> s45;
};
BOOST_DESCRIBE_STRUCT(TryPlayData, (), (slo, s20, s45))

struct SLO99_Request {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(SLO99_Request, (), (roomId))
