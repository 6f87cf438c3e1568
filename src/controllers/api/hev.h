// Controllers of service "hev": the golden-pig offer.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/hev.h"

using HEVHasOfferPush = PushApiBaseController<"hev", 0, HEV0_Push>;
using HEVRequestGetOfferApi = ApiBaseController<"hev", 1, HEV1_Request, HEV1_Response>;
using HEVGetOfferInfoApi = ApiBaseController<"hev", 2, HEV2_Request, HEV2_Response>;
