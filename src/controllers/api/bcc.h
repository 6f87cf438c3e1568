// Controllers of service "bcc": Bau Tom.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/bcc.h"

// There is one room, and entering always names it.
class BCCEnterApi : public ApiBaseController<"bcc", 0, TXM0_Request, bcc::RoomInfo> {
public:
    using ApiBaseController::ApiBaseController;

    // The unnamed argument is ignored: sendRequest(5) still sends bcc::roomId. The call must name
    // the base class, because an unqualified one would find this method again and recurse without
    // end.
    void sendRequest(int = bcc::roomId) { ApiBaseController::sendRequest(bcc::roomId); }
};
using BCCBetApi = ApiBaseController<"bcc", 3, TXM3_Request, TXM3_Response>;
using BCCMoneyHistoryApi = ApiBaseController<"bcc", 4, bcc::BCCMoneyHistoryRequest, bcc::BCCMoneyHistoryResponse>;

// Priority is off unless asked for, and of the pushes below just the step push asks for it.
template <int Type, class Push, bool IsPriority = false>
using BCCPushApi = PushApiBaseController<"BCC", Type, Push, IsPriority>;

using BCCStepPushApi = BCCPushApi<2, TXM2_Push, true>;
using BCCBetPushApi = BCCPushApi<3, TXM3_Response>;
using BCCPayPushApi = BCCPushApi<5, bcc::BauTomResult>;
