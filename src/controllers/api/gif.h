// Controllers of service "gif": gift codes.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/gif.h"

// A refusal goes to the error handler alone, never to the view's default report.
using GIFApi = ApiBaseController<"gif", 0, GIF0_Request, GIF0_Response>;
