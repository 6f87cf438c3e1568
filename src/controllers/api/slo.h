// Controllers of the line-slot machines ("slo", "s45", "s20"), built with the machine's code, and of the slot
// configuration push.
#pragma once

#include "controllers/api/slo_bonus.h"
#include "controllers/push_api_base_controller.h"
#include "network/slo.h"

using SLOEnterApi = LineSlotApi<0, SLO0_Request, SLO0_Response>;
using SLOPlayApi = ReportsToItsHandlerOnly<LineSlotApi<1, SLO1_Request, SLO1_Response>>;
using SLOReconnectApi = LineSlotApi<99, SLO99_Request, SLO0_Response>;

using CNFPushApi = PushApiBaseController<"cnf", 10, SlotConfigChange>;
