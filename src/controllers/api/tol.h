// The controller of service "tol".
#pragma once

#include "controllers/api_base_controller.h"
#include "network/tol.h"

using TolApi = ApiBaseController<"tol", 0, TolRequest, TolResponse>;
