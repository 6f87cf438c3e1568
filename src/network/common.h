// Small records that several services share.
#pragma once

#include "core/json.h"
#include "core/money.h"

// The time from now to a step's end, as steps give both; 0 where that is negative or does not fit, as figures from
// outside may be anything.
inline qint64 timeLeft(qint64 end, qint64 now)
{
    qint64 left = 0;
    return __builtin_sub_overflow(end, now, &left) || left < 0 ? 0 : left;
}

struct EmptyEntity {};
BOOST_DESCRIBE_STRUCT(EmptyEntity, (), ())

using EmptyRequest = EmptyEntity;
using EmptyResponse = EmptyEntity;

struct OkResponse {
    bool status{};
};
BOOST_DESCRIBE_STRUCT(OkResponse, (), (status))

struct MessageResponse {
    QString message;
};
BOOST_DESCRIBE_STRUCT(MessageResponse, (), (message))

using ServerMessage = MessageResponse;

// A player's balances after a play.
struct UserResult {
    QString userId;
    QString displayName;
    Money money{};
    Money money_k{};
};
BOOST_DESCRIBE_STRUCT(UserResult, (), (userId, displayName, money, money_k))
