// Controllers of service "mis": missions and their gifts.
#pragma once

#include "controllers/push_api_base_controller.h"
#include "network/mis.h"

using ReceiveGiftApi = PushApiBaseController<"mis", 69, GiftPush>;
