// Controllers of service "fis": fish shooting.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/fis.h"

using FISJoinRoomApi = ApiBaseController<"fis", 1, FIS1_Request, FIS1_Response>;
using FISHistoryApi = CollectionApiBase<"fis", 4, FIS4_Request, FIS4_Response>;
using FISTopApi = CollectionApiBase<"fis", 5, FIS5_Request, FIS5_Response>;
using FISTopJPApi = CollectionApiBase<"fis", 6, FIS6_Request, FIS6_Response>;
using FISTopBigWinApi = CollectionApiBase<"fis", 7, FIS7_Request, FIS7_Response>;
using FISTopEventApi = CollectionApiBase<"fis", 8, FIS8_Request, FIS8_Response>;
using FISCashInApi = ApiBaseController<"fis", 10, FIS10_Request, FIS10_Response>;
using FISExchangeApi = ApiBaseController<"fis", 11, FIS11_Request, FIS11_Response>;

template <int Type, class Push>
using BanCaPushApi = PushApiBaseController<"fis", Type, Push>;
using JackpotBanCaPushApi = BanCaPushApi<3, FIS3_Push>;

// A refused hit never reaches the view's error dialog: the owner's error handler hears it, or nobody does.
class FISFishDieApi : public ApiBaseController<"fis", 2, FIS2_Request, FIS2_Response> {
public:
    template <class View, class Handler, class ErrorHandler>
    FISFishDieApi(View* view, Handler onReply, ErrorHandler onError) : ApiBaseController(view, onReply, onError)
    {
    }

    // The player's own hit goes out with `bot` null and `pos` -1.
    void sendHit(int id, Money bulletType, int heart) { sendRequest(id, bulletType, heart, QString(), -1); }
    void sendBotHit(int id, Money bulletType, int heart, const QString& bot, int pos)
    {
        sendRequest(id, bulletType, heart, bot, pos);
    }
};
