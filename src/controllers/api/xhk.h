// Controllers of service "xhk": the second fruit machine.
#pragma once

#include "controllers/api/slot_request.h"
#include "controllers/api_base_controller.h"
#include "network/xhk.h"

#include <functional>

using XHKEnterApi = ApiBaseController<"xhk", 0, XHK0_Request, XHK0_Response>;
using XHKBuyInApi = ApiBaseController<"xhk", 1, XHK1_Request, XHK1_Response>;
using XHKPlayApi = ReportsToItsHandlerOnly<ApiBaseController<"xhk", 2, XHK2_Request, XHK2_Response>>;
using XHKDoubleApi = ApiBaseController<"xhk", 3, XHK3_Request, XHK3_Response>;
using XHKCollectApi = ApiBaseController<"xhk", 4, XHK4_Request, XHK4_Response>;
using XHKMiniGameEnterApi = ReportsToItsHandlerOnly<ApiBaseController<"xhk", 5, SLO2_Request, SLO2_Response>>;
using XHKReconnectApi = ApiBaseController<"xhk", 99, XHK99_Request, XHK0_Response>;

// A tap of the bonus. Its reply is handed on as the tap's result, read from `content`; a tap that came too late
// (code 1005) goes to its own handler, any other refusal to a dialog with the server's message.
class XHKMiniGamePlayApi : public ApiBaseController<"xhk", 6, XHK6_Request, XHK6_Response> {
public:
    static constexpr int tooLate = 1005;

    using ApiBaseController::ApiBaseController;

    Event<XHKMiniGamePlayResponse> handlerPlayResponse;
    Event<ErrorMessage> handlerMiniGameTimeoutResponse;
    // The dialog of any other refusal, set once by the game.
    static inline std::function<void(const ErrorMessage&)> showError;

protected:
    void HandleErrorMessage(const ErrorMessage& error) override
    {
        if (!handlerError.isEmpty())
            handlerError.fire(error);
        if (error.code == tooLate) {
            if (!handlerMiniGameTimeoutResponse.isEmpty())
                handlerMiniGameTimeoutResponse.fire(error);
        } else if (showError) {
            showError(error);
        }
    }

private:
    Outcome deliver(const ResponseObject& response) override
    {
        const std::optional<XHK6_Response> reply = recordOf<XHK6_Response>(response);
        if (!reply)
            return Outcome::Unreadable;
        return decodeFor(handlerPlayResponse, reply->content.toUtf8());
    }
};
