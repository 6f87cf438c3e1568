// Controllers of service "spd": the daily wheel.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/spd.h"

using SPDSpinApi = ApiBaseController<"spd", 1, SPD1_Request, SPD1_Response>;
