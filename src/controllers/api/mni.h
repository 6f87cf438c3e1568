// Controllers of service "mni": the lucky wheel and lucky card moves of the slot bonus games.
#pragma once

#include "controllers/api/slot_request.h"
#include "controllers/push_api_base_controller.h"
#include "network/mni.h"

// Two values send the move with content "{}".
using MiniGamePlayApi = ShowsBonusError<ApiBaseController<"mni", 1, MNI1_Request, MNI1_Response>>;
using MiniGameReceiveApi = ApiBaseController<"mni", 2, MNI2_Request, MNI2_Response>;
using MiniGameTimeoutPush = PushApiBaseController<"mni", 1, MiniGameTimeout>;
