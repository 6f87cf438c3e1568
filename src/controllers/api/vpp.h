// Controllers of service "vpp": VIP points.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/common.h"
#include "network/vpp.h"

using GetVipPointApi = ApiBaseController<"vpp", 0, EmptyRequest, VPP0_Response>;
using VipPointExchangeApi = ApiBaseController<"vpp", 1, VPP1_Request, MessageResponse>;
