// Controllers of service "ifc": referrals.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/ifc.h"

using InviteFriendApi = ApiBaseController<"ifc", 0, IFC0_Request, MessageResponse>;
