// Messages of service "vpp": VIP points and their exchange for the main currency.
#pragma once

#include "core/json.h"

struct VPPInfo {
    int level{};
    int value{}; // what one point is worth at that level
};
BOOST_DESCRIBE_STRUCT(VPPInfo, (), (level, value))

struct VPP0_Response {
    int currentVip{};
    int pointToNextLvl{};
    int totalVipPoint{}; // earned in all
    int vipPoint{};      // still to be exchanged
    QList<VPPInfo> info; // by level, from 0
};
BOOST_DESCRIBE_STRUCT(VPP0_Response, (), (currentVip, pointToNextLvl, totalVipPoint, vipPoint, info))

struct VPP1_Request {
    int vipPoint{};
};
BOOST_DESCRIBE_STRUCT(VPP1_Request, (), (vipPoint))
