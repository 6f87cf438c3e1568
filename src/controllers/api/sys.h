// Controllers of service "sys": the system pushes.
#pragma once

#include "controllers/push_api_base_controller.h"
#include "network/sys.h"

// For a player at a table
using MasterNeedCashInPushApi = SystemPushApi<0, SYS0_Push>;
using SuggestCashPushApi = SystemPushApi<1, ServerMessage>;
using ForceStandUpPushApi = SystemPushApi<2, ServerMessage>;
using ForceOutGamePushApi = SystemPushApi<4, ServerMessage>;

// For the whole session
using ForceLogOutPushApi = SystemPushApi<3, ServerMessage>;
using GameMaintenancePushApi = SystemPushApi<10, SYS10_Response>;
using GameFinishMaintenancePushApi = SystemPushApi<11, SYS11_Response>;
using ServerPushMessageApi = SystemPushApi<99, ServerMessage>;
