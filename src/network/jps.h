// Service "jps": the Tai Xiu jackpot, and the share of it that a winner gives to other players.
#pragma once

#include "network/common.h"
#include "network/user.h"

// Somebody has won the jackpot.
struct JPS1_Push {
    QString userId;
    QString displayName;
    Money jp{};
    Money money{};
    QString tag;          // goes back with the share
    int totalUserCount{}; // how many players may receive a share
    qint64 timeCreated{};
    QString time;
    bool active{};
};
BOOST_DESCRIBE_STRUCT(JPS1_Push, (), (userId, displayName, jp, money, tag, totalUserCount, timeCreated, time, active))

// The player has received a share.
struct JPS2_Push {
    QString userId;
    Money tl{};
    Money money{}; // the new balance
};
BOOST_DESCRIBE_STRUCT(JPS2_Push, (), (userId, tl, money))

// A past winner.
struct JPS3_Response {
    QString displayName;
    Money jp{};
    qint64 timeCreated{}; // Unix milliseconds
    QString time;
};
BOOST_DESCRIBE_STRUCT(JPS3_Response, (), (displayName, jp, timeCreated, time))

struct JPS11_Request {
    Money money{};
    int count{};
    QString tag;
};
BOOST_DESCRIBE_STRUCT(JPS11_Request, (), (money, count, tag))

struct JPS11_Response {
    std::optional<User> user;
};
BOOST_DESCRIBE_STRUCT(JPS11_Response, (), (user))
