// Service "hev": the golden-pig offer.
#pragma once

#include "network/common.h"

// It only says that an offer is waiting.
using HEV0_Push = EmptyEntity;
using HEV1_Request = EmptyEntity;
using HEV2_Request = EmptyEntity;

// The smash.
struct HEV1_Response {
    qint64 gift{};
    QString message;
};
BOOST_DESCRIBE_STRUCT(HEV1_Response, (), (gift, message))

// The offer as it stands.
struct HEV2_Response {
    qint64 gift{};     // 0 or less is nothing to take
    int cost{};        // the price in the main currency; 0 or less shows none
    int time_remain{}; // milliseconds
};
BOOST_DESCRIBE_STRUCT(HEV2_Response, (), (gift, cost, time_remain))
