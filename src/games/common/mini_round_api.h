// The controllers of a round game that speaks the messages of network/mini_round.h, for its service code:
//
//     using Api = MiniRoundApi<"xdm", XDM11ResultUserResponse>;
//     Api::Join joinApi{this, &View::onState};
//
// Every push is heard before ordinary messages.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/mini_round.h"

template <ServiceCode Code, class OwnWins>
struct MiniRoundApi {
    using Join = ApiBaseController<Code, 1, mini_round::JoinRequest, mini_round::State>;
    using Leave = ApiBaseController<Code, 2, mini_round::LeaveRequest, EmptyResponse>;
    // A refusal for want of money offers the cash-in page, as every view's error report does.
    using Bet = ApiBaseController<Code, 5, mini_round::BetRequest, mini_round::OwnBet>;

    template <int Type, class Push>
    using PushApi = PushApiBaseController<Code, Type, Push, true>;
    using StartPush = PushApi<3, mini_round::Start>;
    using ResultPush = PushApi<4, mini_round::Result>;
    using OwnBetPush = PushApi<5, mini_round::OwnBet>;
    using OtherBetPush = PushApi<6, mini_round::OtherBet>;
    using StatePush = PushApi<8, mini_round::State>;
    using OwnWinsPush = PushApi<11, OwnWins>;
};
