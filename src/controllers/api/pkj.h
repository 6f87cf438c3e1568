// Controllers of service "pkj": super poker.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/pkj.h"

using PKJEnterApi = ApiBaseController<"pkj", 0, PKJ0_Request, PKJ0_Response>;
using PKJDealApi = ApiBaseController<"pkj", 1, PKJ1_Request, PKJ1_Response>;
using PKJDoubleApi = ApiBaseController<"pkj", 6, PKJ6_Request, PKJ6_Response>;
using PKJBigOrSmallApi = ApiBaseController<"pkj", 7, PKJ7_Request, PKJ7_Response>;
using PKJHoldApi = ApiBaseController<"pkj", 8, PKJ8_Request, PKJ8_Response>;
using PKJCollectApi = ApiBaseController<"pkj", 9, PKJ9_Request, PKJ9_Response>;
using PKJReconnectApi = ApiBaseController<"pkj", 99, PKJ99_Request, PKJ0_Response>;

// Fixes the service code and leaves the type number, the record and the priority to each push.
// IsPriority is false unless passed, and the step push passes true. That push listens to type 5
// although its record is PKJ2_Push, so the record's name does not give the type.
template <int Type, class Push, bool IsPriority = false>
using PKJPushApi = PushApiBaseController<"pkj", Type, Push, IsPriority>;
using PKJStepPushApi = PKJPushApi<5, PKJ2_Push, true>;
