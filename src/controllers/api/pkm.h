// Controllers of service "pkm": mini poker.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/pkm.h"

using PKMEnterApi = ApiBaseController<"PKM", 0, EmptyRequest, PKM0_Response>;
using PKMBetApi = ApiBaseController<"pkm", 3, PKM3_Request, PKM3_Response>;
using PKMReconnectApi = ApiBaseController<"pkm", 99, PKM99_Request, PKM0_Response>;

// A push that leaves out IsPriority gets false. The step push passes true and listens to type 2, a
// number that no request controller of this service uses.
template <int Type, class Push, bool IsPriority = false>
using PKMPushApi = PushApiBaseController<"pkm", Type, Push, IsPriority>;
using PKMStepPushApi = PKMPushApi<2, PKM2_Push, true>;
