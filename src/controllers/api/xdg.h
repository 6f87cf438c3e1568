// Controllers of service "xdg": the Xoc Dia table.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/xdg.h"

// The type number decides which operation is sent, and the number in a record's name may differ
// from it: XDG17_Request goes out as type 5, XDG23_Request as type 7 and XDG12_Request as type 9.
// The list of standing players, type 11, uses CollectionApiBase instead because its reply is a
// list.
template <int Type, class Request, class Response>
using XDGApi = ApiBaseController<"xdg", Type, Request, Response>;

using XDGBetApi = XDGApi<3, xdg::XDG3_Request, xdg::Bet>;
using XDGSeatJoinApi = XDGApi<4, xdg::XDG4_Request, xdg::RoomPlayer>;
using XDGSeatStandUpApi = XDGApi<5, xdg::XDG17_Request, xdg::RoomPlayer>;
using XDGBuySlotApi = XDGApi<7, xdg::XDG23_Request, User>;
using XDGCancelBetApi = XDGApi<8, xdg::XDG8_Request, xdg::CancelBetResponse>;
using XDGSellSlotApi = XDGApi<9, xdg::XDG12_Request, xdg::SellSlotResponse>;
using XDGMasterRequestApi = XDGApi<10, xdg::XDG10_Request, OkResponse>;
using XDGPlayerStandApi = CollectionApiBase<"xdg", 11, xdg::XDG11_Request, xdg::Player>;
using XDGMultiBetApi = XDGApi<15, xdg::XDG15_Request, xdg::MultiBet>;
using XDGUserBowlApi = XDGApi<16, xdg::XDG16_Request, OkResponse>;
using XDGSkipIdleApi = XDGApi<30, xdg::XDG30_Request, OkResponse>;

// Pushes have their own numbering: type 10 is the master request when sent but the user's bowl
// when pushed, and the bowl request is type 16. Types 3, 4, 5, 8, 9 and 15 read the same record as
// the request of that number, so changing such a record affects both. Only the step push passes
// true for IsPriority.
template <int Type, class Push, bool IsPriority = false>
using XocDiaPushApi = PushApiBaseController<"XDG", Type, Push, IsPriority>;

using XDGUserJoinPushApi = XocDiaPushApi<0, xdg::RoomPlayer>;
using XDGUserOutPushApi = XocDiaPushApi<1, xdg::RoomPlayer>;
using XDGStepPushApi = XocDiaPushApi<2, xdg::Step, true>;
using XDGUserBetPushApi = XocDiaPushApi<3, xdg::Bet>;
using XDGSeatJoinPushApi = XocDiaPushApi<4, xdg::RoomPlayer>;
using XDGStandPushApi = XocDiaPushApi<5, xdg::RoomPlayer>;
using XDGSeatJointMasterPushApi = XocDiaPushApi<6, xdg::XocDiaGamePlayInfo>;
using XDGBuySlotPushApi = XocDiaPushApi<7, xdg::BuySlotPush>;
using XDGCancelPushApi = XocDiaPushApi<8, xdg::CancelBetResponse>;
using XDGSellSlotPushApi = XocDiaPushApi<9, xdg::SellSlotResponse>;
using XDGUserBowlPushApi = XocDiaPushApi<10, xdg::UserBowl>;
using XDGDicePushApi = XocDiaPushApi<11, xdg::DiceInfo>;
using XDGPayPushApi = XocDiaPushApi<12, xdg::PayResponse>;
using XDGMultiBetPushApi = XocDiaPushApi<15, xdg::MultiBet>;
using XDGBuySlotStepPushApi = XocDiaPushApi<24, xdg::BuySlotStepPush>;
