// Controllers of service "rom". Those that enter a table show dialogs, and so are in games/common/room_entry_api.h.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/rom.h"

using RoomOutApi = ApiBaseController<"rom", 1, ROM1_Request, OkResponse>;
using InviteUserApi = ApiBaseController<"rom", 3, ROM3_Request, OkResponse>;
using RoomMiniGameOutApi = ApiBaseController<"rom", 8, ROM8_Request, User>;

template <int Type, class Push>
using RoomPushAPI = PushApiBaseController<"rom", Type, Push>;
using GameInvitePushApi = RoomPushAPI<3, ROM3_Push>;
using ForceRoomOutPushApi = RoomPushAPI<6, ROM6_Push>;
