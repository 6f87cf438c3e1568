// Service "spd": the daily wheel, one free spin that the server grants.
#pragma once

#include "network/common.h"

using SPD1_Request = EmptyRequest;

struct SPD1_Response {
    QString message; // the prize, in the server's words
    int index{};     // the sector, in the wheel's own order
};
BOOST_DESCRIBE_STRUCT(SPD1_Response, (), (message, index))
