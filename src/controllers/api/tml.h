// Controllers of service "tml": the mailbox.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/tml.h"

using GetMailsApi = CollectionApiBase<"tml", 0, TML0_Request, Mail>;
using ReadMailApi = ApiBaseController<"tml", 1, NhanMailRequest, EmptyResponse>;
using NhanMailApi = ApiBaseController<"tml", 2, NhanMailRequest, NhanMailResponse>;
using MailPushApi = PushApiBaseController<"tml", 3, TML3_Push>;
