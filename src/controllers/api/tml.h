// Controllers of service "tml": the mailbox.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/tml.h"

using GetMailsApi = CollectionApiBase<"tml", 0, TML0_Request, Mail>;
using MailPushApi = PushApiBaseController<"tml", 3, TML3_Push>;
