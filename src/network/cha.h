// Records of service "cha": the chat rooms.
#pragma once

#include "core/json.h"

// The two rooms that are not a table's: those of Tai Xiu, which the lobby shares.
namespace ChatRoom {
constexpr int Main = 696969;
constexpr int Second = 969696;
} // namespace ChatRoom

struct CHA0_Request {
    int roomId{};
    QString userId;
    QString message;
};
BOOST_DESCRIBE_STRUCT(CHA0_Request, (), (roomId, userId, message))

struct CHA1_Request {
    int roomId{};
    QString userId;
};
BOOST_DESCRIBE_STRUCT(CHA1_Request, (), (roomId, userId))

// One line, pushed or in a room's history.
struct CHA0_Push {
    static constexpr int ordinaryPlayer = 1;

    QString userId;
    QString userName;
    QString displayName;
    QString message;
    qint64 roomId{};
    int type{};
};
BOOST_DESCRIBE_STRUCT(CHA0_Push, (), (userId, userName, displayName, message, roomId, type))
