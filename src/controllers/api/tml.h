// Controllers of service "tml": the mailbox.
#pragma once

#include "controllers/push_api_base_controller.h"
#include "network/tml.h"

using MailPushApi = PushApiBaseController<"tml", 3, TML3_Push>;
