// Controllers of service "rol": room lists and stakes.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/rol.h"

using RoomListApi = CollectionApiBase<"rol", 0, ROL0_Request, Room>;
using RoomByBetListApi = CollectionApiBase<"rol", 1, ROL1_Request, Money>;
