// Controllers of service "mis": missions and their gifts.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/mis.h"

using DailyMissionBaoDanhInfoApi = ApiBaseController<"mis", 0, DailyBaoDanhMissionRequest, DailyBaoDanhMission>;
using DailyMissionBaoDanhApi = ApiBaseController<"mis", 1, DailyBaoDanhMissionRequest, DailyMissionBaoDanhResponse>;
using DailyMissionInfoApi = ApiBaseController<"mis", 2, DailyMissionInfoRequest, DailyMissionInfoResponse>;
using LifeMissionApi = CollectionApiBase<"mis", 3, DailyMissionInfoRequest, LifeMissionDataItem>;
using FacebookApi = ApiBaseController<"mis", 4, MIS4_Request, OkResponse>;
using LifeMissionConfirmApi = ApiBaseController<"mis", 5, LifeMissionConfirmRequest, LifeMissionConfirmResponse>;
using DailyMissionApi = ApiBaseController<"mis", 6, DaillyMissionRequest, DailyMissionResponse>;
using ReceiveGiftApi = PushApiBaseController<"mis", 69, GiftPush>;
