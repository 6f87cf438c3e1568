// Controllers of service "ofr": special offers.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/ofr.h"

using GetRemainOfferApi = ApiBaseController<"ofr", 1, EmptyRequest, OFR1_Response>;
