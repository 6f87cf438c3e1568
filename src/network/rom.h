// Service "rom": entering, leaving and inviting to rooms.
#pragma once

#include "network/common.h"
#include "network/user.h"

struct ROM0_Request {
    Money odds{}; // the bet unit
    int moneyType{};
    QString gameId;
};
// A field must be listed here too; one left out stays invisible to code that walks the
// description.
BOOST_DESCRIBE_STRUCT(ROM0_Request, (), (odds, moneyType, gameId))

struct ROM1_Request {
    // ROM8_Request is an alias of this struct, so a field added here changes both requests.
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(ROM1_Request, (), (roomId))

struct ROM2_Request {
    int roomId{};
    QString sessionId;
};
BOOST_DESCRIBE_STRUCT(ROM2_Request, (), (roomId, sessionId))

struct ROM3_Request {
    // 64 bits wide here, while the other room ids in this file are int, so assigning it to one of
    // them narrows.
    qint64 roomId{};
    Money minBet{};
    Money maxBet{};
    int moneyType{};
    QString gameId;
    int seatId{};
};
BOOST_DESCRIBE_STRUCT(ROM3_Request, (), (roomId, minBet, maxBet, moneyType, gameId, seatId))

// An invitation to a table.
struct ROM3_Push {
    QString sender;
    QString receiver;
    QString message;
    QString gameId;
    int roomId{};
    int seatId{};
    int moneyType{};
};
BOOST_DESCRIBE_STRUCT(ROM3_Push, (), (sender, receiver, message, gameId, roomId, seatId, moneyType))

struct ROM4_Request {
    int roomId{};
    int seatId{};
};
BOOST_DESCRIBE_STRUCT(ROM4_Request, (), (roomId, seatId))

// The player is put out of the room.
struct ROM6_Push {
    // Empty until set, so test it before dereferencing.
    std::optional<User> user;
    QString gameId;
    QString subGameId;
};
BOOST_DESCRIBE_STRUCT(ROM6_Push, (), (user, gameId, subGameId))

using ROM8_Request = ROM1_Request;

struct ROM8_Response {
    std::optional<User> user;
    Money creditPrice{};
};
BOOST_DESCRIBE_STRUCT(ROM8_Response, (), (user, creditPrice))
