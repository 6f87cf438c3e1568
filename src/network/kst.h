// Messages of service "kst": the vault, which keeps part of the main currency apart from the playable balance.
#pragma once

#include "network/common.h"

struct KST0_Request {
    QString userId;
};
BOOST_DESCRIBE_STRUCT(KST0_Request, (), (userId))

struct KST0_Response {
    Money money{};
};
BOOST_DESCRIBE_STRUCT(KST0_Response, (), (money))

struct KST1_Request {
    QString userId;
    Money money{};
};
BOOST_DESCRIBE_STRUCT(KST1_Request, (), (userId, money))

struct KST2_Request {
    QString userId;
    Money money{};
    QString otp;
    QString token;
};
BOOST_DESCRIBE_STRUCT(KST2_Request, (), (userId, money, otp, token))

using KST1_Response = MessageResponse;
using KST2_Response = MessageResponse;

// One row of the vault's history, from the statistics service.
struct VaultHistoryEntity {
    QString time;
    QString service;
    QString match_id;
    QString bet_value;
    QString info;
};
BOOST_DESCRIBE_STRUCT(VaultHistoryEntity, (), (time, service, match_id, bet_value, info))
