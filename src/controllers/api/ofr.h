// Controllers of services "ofr" and "nru": special offers and new-user quests.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/ofr.h"

using GetListSpecialOfferApi = CollectionApiBase<"ofr", 0, OFR0_Request, OFR0_Response>;
using GetRemainOfferApi = ApiBaseController<"ofr", 1, EmptyRequest, OFR1_Response>;
using ReceiveGiftOfferApi = ApiBaseController<"ofr", 2, OFR2_Request, OFR2_Response>;
using GetUserQuestsApi = CollectionApiBase<"nru", 0, OFR0_Request, OFR0_Response>;
using ReceiveUserQuestApi = ApiBaseController<"nru", 1, OFR2_Request, OFR2_Response>;
