// Service "tol": a signal to a room that carries nothing but the room.
#pragma once

#include "network/common.h"

struct TolRequest {
    int roomId{};
};
BOOST_DESCRIBE_STRUCT(TolRequest, (), (roomId))

using TolResponse = EmptyResponse;
