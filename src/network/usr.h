// Messages of service "usr": other players.
#pragma once

#include "core/json.h"

struct USR0_Request {
    QString gameId;
};
BOOST_DESCRIBE_STRUCT(USR0_Request, (), (gameId))

struct UserInvitable {
    QString userId;
    QString userName;
    QString avatar;
};
// A member added to the struct must be listed here too, or code that walks the description misses
// it.
BOOST_DESCRIBE_STRUCT(UserInvitable, (), (userId, userName, avatar))

struct USR4_Request {
    QString userId;
};
BOOST_DESCRIBE_STRUCT(USR4_Request, (), (userId))
