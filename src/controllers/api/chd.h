// Controllers of service "chd": the zodiac wheel.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/chd.h"

using ZodiacApi = ApiBaseController<"chd", 0, EmptyRequest, CHD0_Response>;
