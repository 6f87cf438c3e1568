// Controllers of service "hev": the golden-pig offer.
#pragma once

#include "controllers/push_api_base_controller.h"
#include "network/hev.h"

using HEVHasOfferPush = PushApiBaseController<"hev", 0, HEV0_Push>;
