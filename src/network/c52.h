// Service "c52": the card room. It seats a player at a table of a chosen stake and carries the room's chat and events.
#pragma once

#include "network/common.h"

namespace C52 {

// A seat in a card room.
struct TLMNUser {
    int position{};
    UserResult user;
};
BOOST_DESCRIBE_STRUCT(TLMNUser, (), (position, user))

} // namespace C52

// The settings of a room, kept as they come.
struct RoomVariables {
    QString chicken;
    QString bet_value;
    QString endtime;
    QString playtime;
    QString last_action;
    QString room_state;
    QString list_users;
};
BOOST_DESCRIBE_STRUCT(RoomVariables, (), (chicken, bet_value, endtime, playtime, last_action, room_state, list_users))

struct C521_Request {
    int bet_value{};
    QString game_id;
};
BOOST_DESCRIBE_STRUCT(C521_Request, (), (bet_value, game_id))

struct C521_Response {
    int code{}; // 0 when seated
    QString message;
    int room_id{};
    int bet_value{};
    QMap<QString, QString> roomVariables;
    QList<C52::TLMNUser> lst;
};
BOOST_DESCRIBE_STRUCT(C521_Response, (), (code, message, room_id, bet_value, roomVariables, lst))

struct C522_Request {
    int room_id{};
};
BOOST_DESCRIBE_STRUCT(C522_Request, (), (room_id))

struct C522_Response {
    QString code;
    QString message;
};
BOOST_DESCRIBE_STRUCT(C522_Response, (), (code, message))

struct C528_Request {
    int room_id{};
    QString content;
};
BOOST_DESCRIBE_STRUCT(C528_Request, (), (room_id, content))

using C528_Response = C522_Response;

// A player sat down.
struct C523_Push {
    QString room_id;
    QString game_id;
    UserResult user;
};
BOOST_DESCRIBE_STRUCT(C523_Push, (), (room_id, game_id, user))

// The other player left.
using C524_Push = C523_Push;

struct C525_Push {
    QString code;
    QString message;
};
BOOST_DESCRIBE_STRUCT(C525_Push, (), (code, message))

struct C526_Push {
    QString room_id;
    QString username; // the speaker's user id
    QString display_name;
    QString content;
};
BOOST_DESCRIBE_STRUCT(C526_Push, (), (room_id, username, display_name, content))

struct C527_Push {
    int room_id{};
    RoomVariables variables;
};
BOOST_DESCRIBE_STRUCT(C527_Push, (), (room_id, variables))

// A player was put out of the room.
struct C5210_Push {
    QString user_id;
    int reason{};
    QString message;
};
BOOST_DESCRIBE_STRUCT(C5210_Push, (), (user_id, reason, message))
