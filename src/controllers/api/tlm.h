// Controllers of service "tlm": a game of Tien Len.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/tlm.h"

using TLMPlayCardApi = ApiBaseController<"tlm", 1, TLM1_Request, TLM1_Response>;
using TLMPassCardApi = ApiBaseController<"tlm", 2, TLM2_Request, TLM2_Response>;
using TLMRequestLeaveRoomApi = ApiBaseController<"tlm", 3, TLM3_Request, TLM3_Response>;
using TLMRequestReadyApi = ApiBaseController<"tlm", 23, TLM23_Request, TLM23_Response>;
using TLMLeaveRoomApi = ApiBaseController<"tlm", 25, TLM25_Request, TLM25_Response>;

// There is no priority parameter here, so these pushes take whatever default PushApiBaseController
// has. Push types are numbered apart from request types: 25 is the leave-room exchange as a
// request, but as a push it tells that a player passed, and passing is itself request type 2. Take
// the number from the right direction when adding one, as an equal number does not mean the same
// operation.
template <int Type, class Push>
using TLMPushApi = PushApiBaseController<"tlm", Type, Push>;

using TLMNListUserUpdatePushApi = TLMPushApi<4, TLM4_Push>;
using TLMNGameStartPushApi = TLMPushApi<6, TLM6_Push>;
using TLMNEndGamePushApi = TLMPushApi<7, TLM7_Push>;
using TLMNDealCardPushApi = TLMPushApi<8, TLM8_Push>;
using TLMNPlayCardPushApi = TLMPushApi<10, TLM10_Push>;
using TLMNVictoryPushApi = TLMPushApi<11, TLM11_Push>;
using TLMNBalanceChangePushApi = TLMPushApi<14, TLM14_Push>;
using TLMNCountDownToNewGamePushApi = TLMPushApi<15, TLM15_Push>;
using TLMNGameChangePushApi = TLMPushApi<18, TLM18_Push>;
using TLMNUsersUpdatePushApi = TLMPushApi<20, TLM20_Push>;
using TLMNSwitchPlayerTurnPushApi = TLMPushApi<22, TLM22_Push>;
using TLMNSPlayerPassCardPushApi = TLMPushApi<25, TLM25_Push>;
