// Service "hux": the jackpot pots.
#pragma once

#include "network/common.h"

// One game's pots; the lists run by bet level.
struct SLOPot_Response {
    QList<Money> money{0, 0, 0};
    QList<Money> loseMoney;
    QList<int> position;
    float winRate{};
    QString gameId;
    QString subGameId;
    bool isEvent{};
};
BOOST_DESCRIBE_STRUCT(SLOPot_Response, (), (money, loseMoney, position, winRate, gameId, subGameId, isEvent))

// The pots of all games, as they are broadcast; the wire carries the bare list.
struct HuAll_Response {
    QList<SLOPot_Response> GamePots;
};

struct HuRequest {
    int moneyType{};
    QString gameId;
};
BOOST_DESCRIBE_STRUCT(HuRequest, (), (moneyType, gameId))

// The pot of a game that asks for its own.
struct HuInfo {
    QList<Money> money{0, 0, 0};
    QList<Money> loseMoney{0, 0, 0};
    QList<int> position{0, 0, 0};
    QString gameId = "";
    float winRate = 98;
};
BOOST_DESCRIBE_STRUCT(HuInfo, (), (money, loseMoney, position, gameId, winRate))

struct HUX1_Request {
    QString userId;
    QString roundId;
    QString gameId;
};
BOOST_DESCRIBE_STRUCT(HUX1_Request, (), (userId, roundId, gameId))

struct StormRegisterResponse {
    QString message;
    int total{};
};
BOOST_DESCRIBE_STRUCT(StormRegisterResponse, (), (message, total))

struct HUX2_Push {
    qint64 start{};
    qint64 current{};
};
BOOST_DESCRIBE_STRUCT(HUX2_Push, (), (start, current))

struct HUX3_Push {
    bool end{};
    qint64 start{};
    qint64 current{};
};
BOOST_DESCRIBE_STRUCT(HUX3_Push, (), (end, start, current))

struct UpdateStormPushResponse {
    int total{};
};
BOOST_DESCRIBE_STRUCT(UpdateStormPushResponse, (), (total))

struct HUX5_Request {
    int betIndex{};
};
BOOST_DESCRIBE_STRUCT(HUX5_Request, (), (betIndex))

struct XESPot_Response {
    float potPercent{};
};
BOOST_DESCRIBE_STRUCT(XESPot_Response, (), (potPercent))

using XHKPot_Response = XESPot_Response;

struct HUX9_Request {
    QString gameId;
};
BOOST_DESCRIBE_STRUCT(HUX9_Request, (), (gameId))

struct HUX10_Request {
    QString gameId;
    QString subGameId;
};
BOOST_DESCRIBE_STRUCT(HUX10_Request, (), (gameId, subGameId))

// A recent winner of a jackpot.
struct HUX50_Response {
    qint64 time{}; // unix seconds
    QString displayName;
    QString gameName;
    Money jp{};
};
BOOST_DESCRIBE_STRUCT(HUX50_Response, (), (time, displayName, gameName, jp))
