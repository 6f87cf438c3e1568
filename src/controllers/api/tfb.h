// Controllers of service "tfb": transfers between players.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/tfb.h"

using GoldTransferApi = ApiBaseController<"tfb", 0, TFB0_Request, OkResponse>;
