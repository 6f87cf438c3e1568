// Controllers of service "jps": the Tai Xiu jackpot.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/jps.h"

using JPSTopApi = CollectionApiBase<"jps", 3, EmptyRequest, JPS3_Response>;
using JPSTanLocApi = ApiBaseController<"jps", 11, JPS11_Request, JPS11_Response>;

// The final true makes each push built on this alias a priority one; BCCPushApi and DRGPushApi
// leave that choice to the individual push.
template <int Type, class Push>
using JPSPushApi = PushApiBaseController<"jps", Type, Push, true>;

using JPSJackpotPushApi = JPSPushApi<1, JPS1_Push>;
using JPSNhanTanLocPushApi = JPSPushApi<2, JPS2_Push>;
