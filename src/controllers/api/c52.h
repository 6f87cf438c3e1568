// Controllers of service "c52": the card room.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/c52.h"

using C52JoinRoomApi = ApiBaseController<"c52", 1, C521_Request, C521_Response>;
using C52LeaveRoomApi = ApiBaseController<"c52", 2, C522_Request, C522_Response>;
using C52ChatApi = ApiBaseController<"c52", 8, C528_Request, C528_Response>;

// Fixes the service name, so C52PushApi<3, C523_Push> is PushApiBaseController<"c52", 3,
// C523_Push>. Requests and pushes are numbered separately from one another's purpose: chat is sent
// as type 8 and arrives as type 6.
template <int Type, class Push>
using C52PushApi = PushApiBaseController<"c52", Type, Push>;

using C52UserJoinRoomPushApi = C52PushApi<3, C523_Push>;
using C52UserLeaveRoomPushApi = C52PushApi<4, C524_Push>;
using C52UserDisconnectedPushApi = C52PushApi<5, C525_Push>;
using C52UserChatPushApi = C52PushApi<6, C526_Push>;
using C52RoomSettingPushApi = C52PushApi<7, C527_Push>;
using C52ForceOutRoomPushApi = C52PushApi<10, C5210_Push>;
