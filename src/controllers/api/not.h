// Controllers of service "not": the server's notices.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/not.h"

using NotifyMessageApi = CollectionApiBase<"not", 0, NOT0_Request, ServerMessage>;
using PushNotifyMessageApi = PushApiBaseController<"not", 0, NotifyMessage>;
