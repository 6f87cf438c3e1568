// Controllers of service "hux": the jackpot pots.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/hux.h"

using HuAllApi = CollectionApiBase<"hux", 11, EmptyRequest, SLOPot_Response>;
using HuAllPushApi = CollectionPushApiBase<"hux", 11, SLOPot_Response>;
using JackpotHistoryApi = CollectionApiBase<"hux", 50, EmptyRequest, HUX50_Response>;

// The pot of one game.
using HuApi = ApiBaseController<"hux", 0, HuRequest, HuInfo>;
using HuPushApi = PushApiBaseController<"hux", 0, HuInfo>;
using SLOPotApi = ApiBaseController<"hux", 10, HUX10_Request, SLOPot_Response>;
using SLOPotPushApi = PushApiBaseController<"hux", 10, SLOPot_Response>;

// Storms.
using StormRegisterApi = ApiBaseController<"hux", 1, HUX1_Request, StormRegisterResponse>;
using StormRegisterPushApi = PushApiBaseController<"hux", 1, StormRegisterResponse>;
using StartStormPushApi = PushApiBaseController<"hux", 2, HUX2_Push>;
using StopStormPushApi = PushApiBaseController<"hux", 3, HUX3_Push>;
using UpdateStormPushApi = PushApiBaseController<"hux", 4, UpdateStormPushResponse>;
using StormApi = ApiBaseController<"hux", 9, HUX9_Request, HUX2_Push>;

// The two fruit machines share these.
using XESPOTBetApi = ApiBaseController<"hux", 5, HUX5_Request, XESPot_Response>;
using XESPOTGetValueApi = ApiBaseController<"hux", 6, EmptyRequest, XESPot_Response>;
using XESPotPushApi = PushApiBaseController<"hux", 6, XESPot_Response>;
using XHKPOTBetApi = XESPOTBetApi;
using XHKPOTGetValueApi = XESPOTGetValueApi;
