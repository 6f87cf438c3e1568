// Service "ifc": naming the player who invited one here.
#pragma once

#include "network/common.h"

struct IFC0_Request {
    QString display_name; // trimmed
};
BOOST_DESCRIBE_STRUCT(IFC0_Request, (), (display_name))

// One of the players whom the player invited, as the statistics web API lists them.
struct InviteFriendResponse {
    int stt{};
    QString display_name;
    QString time;  // as the server wrote it
    QString bonus; // as the server wrote it
};
BOOST_DESCRIBE_STRUCT(InviteFriendResponse, (), (stt, display_name, time, bonus))
