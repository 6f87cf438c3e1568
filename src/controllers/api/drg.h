// Controllers of service "drg": dog racing.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/drg.h"

using DRGEnterApi = ApiBaseController<"drg", 0, DRG0_Request, DRG0_Response>;
using DRGBetApi = ApiBaseController<"drg", 1, DRG1_Request, DRG1_Response>;
using DRGCancelBetApi = ApiBaseController<"drg", 2, DRG0_Request, DRG0_Response>;

template <int Type, class Push, bool IsPriority = false>
using DRGPushApi = PushApiBaseController<"drg", Type, Push, IsPriority>;
using DRGStepPushApi = DRGPushApi<3, DRStep, true>;
using DRGBetPushApi = DRGPushApi<4, DRG1_Response>;
using DRGStartRacingPushApi = DRGPushApi<5, DRG5_Push>;
// A race push may carry the result too; the result otherwise comes on its own.
using DRGRaceResultPushApi = DRGPushApi<5, DRG6_Push>;
using DRGResultPushApi = DRGPushApi<6, DRG6_Push>;
