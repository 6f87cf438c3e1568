// Controllers of service "lho": Long Ho.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/lho.h"

using LhoEnterApi = ApiBaseController<"lho", 0, TXM0_Request, TXM0_Response>;
using LHOBetApi = ApiBaseController<"lho", 3, TXM3_Request, TXM3_Response>;
using LhoReconnectApi = ApiBaseController<"lho", 99, TXM0_Request, TXM0_Response>;

// Fixes the service code, so each push below gives only its type number and record. IsPriority is
// false unless passed: types 2 and 5 pass true, while the bet push, type 3, keeps the default.
template <int Type, class Push, bool IsPriority = false>
using LHOPushApi = PushApiBaseController<"LHO", Type, Push, IsPriority>;

using LHOStepPushApi = LHOPushApi<2, TXM2_Push, true>;
using LHOBetPushApi = LHOPushApi<3, TXM3_Response>;
using LHOPayPushApi = LHOPushApi<5, LHO5_Push, true>;
