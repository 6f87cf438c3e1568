// Controllers of service "cha": the chat rooms.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/cha.h"
#include "network/common.h"

using ChatApi = ApiBaseController<"cha", 0, CHA0_Request, OkResponse>;
using HistoryChatApi = CollectionApiBase<"cha", 1, CHA1_Request, CHA0_Push>;

using PlayerChatPushApi = PushApiBaseController<"CHA", 0, CHA0_Push>;
