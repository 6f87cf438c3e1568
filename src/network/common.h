// Small records that several services share.
#pragma once

#include "core/json.h"
#include "core/money.h"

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
