// Controllers of service "crt": the key exchange.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/crt.h"

using CRTPushApi = PushApiBaseController<"CRT", 0, CRT0_Push>;
using CRTApi = ApiBaseController<"CRT", 0, CRT0_Request, CRT0_Response>;
