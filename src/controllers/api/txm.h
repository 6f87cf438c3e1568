// Controllers of service "txm": Tai Xiu.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/txm.h"

using TXMEnterApi = ApiBaseController<"TXM", 0, TXM0_Request, TXM0_Response>;
using TXMBetApi = ApiBaseController<"TXM", 3, TXM3_Request, TXM3_Response>;
using TXMHistoryApi = CollectionApiBase<"TXM", 7, EmptyRequest, TXMHistory>;
using TXMTopStreakApi = CollectionApiBase<"TXM", 20, TXM20_Request, TXM20_Response>;
using TXMReconnectApi = ApiBaseController<"TXM", 99, TXM0_Request, TXM0_Response>;

// IsPriority is false unless passed: types 2, 5 and 10 pass true, types 3 and 4 keep the default.
// The bet push is read as TXM3_Response, the same record as the reply to the bet request, so a
// change to that record affects both.
template <int Type, class Push, bool IsPriority = false>
using TXMPushApi = PushApiBaseController<"TXM", Type, Push, IsPriority>;

using TXMStepPushApi = TXMPushApi<2, TXM2_Push, true>;
using TXMBetPushApi = TXMPushApi<3, TXM3_Response>;
using TXMRefundPushApi = TXMPushApi<4, TXM4_Push>;
using TXMPayPushApi = TXMPushApi<5, TXM5_Push, true>;
using TXMLongLanPushApi = TXMPushApi<10, TXM10_Push, true>;
