// Controllers of service "spn": the lucky wheel.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/spn.h"

using SPNEnterApi = ApiBaseController<"spn", 0, EmptyRequest, SPN0_Response>;
using SPNBetApi = ApiBaseController<"spn", 3, SPN3_Request, SPN3_Response>;
using SPNReconnectApi = ApiBaseController<"spn", 99, SPN99_Request, SPN0_Response>;

// The service code is fixed here and IsPriority defaults to false, so the step push has to pass
// true itself to be a priority push of type 2.
template <int Type, class Push, bool IsPriority = false>
using SPNPushApi = PushApiBaseController<"spn", Type, Push, IsPriority>;
using SPNStepPushApi = SPNPushApi<2, SPN2_Push, true>;
