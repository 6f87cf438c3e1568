// Controllers of service "inf": the player's own record and the changes to it.
#pragma once

#include "controllers/player_api.h"
#include "controllers/push_api_base_controller.h"
#include "network/common.h"
#include "network/inf.h"

// Takes a whole record of texts and sends the empty ones as null, which the server reads as "no change".
template <int Type, class Request, class Response>
class ChangedFieldsApi : public ApiBaseController<"inf", Type, Request, Response> {
public:
    using ApiBaseController<"inf", Type, Request, Response>::ApiBaseController;

    void sendRequest(Request request)
    {
        boost::mp11::mp_for_each<json::detail::Members<Request>>([&](auto member) {
            if (QString& field = request.*member.pointer; field.isEmpty())
                field = QString();
        });
        this->send(request);
    }
};

using InfoApi = ApiBaseController<"inf", 0, INF0_Request, User>;
using ChangePassApi = ApiBaseController<"inf", 2, INF2_Request, OkResponse>;
using UpdateInfoApi = ChangedFieldsApi<2, INF2_Request, OkResponse>;
using RandomUserApi = CollectionApiBase<"inf", 4, EmptyRequest, INF4_Response>;
using BankInfoApi = CollectionApiBase<"inf", 5, EmptyRequest, Bank>;
using ChangePhoneApi = PlayerApi<"inf", 6, INF6_Request, INF6_Response>;
using UpdateOTPApi = ChangedFieldsApi<7, INF7_Request, INF7_Response>;

// Sends the user id and the phone alone. A failure reaches handlerError only, never the view.
class UpdatePhoneEmailApi : public ChangedFieldsApi<6, INF6_Request, OkResponse> {
public:
    explicit UpdatePhoneEmailApi(ControllerOwner* view) : ChangedFieldsApi(view)
    {
        handlerError.add(this, [](const ErrorMessage&) {});
    }

    void sendRequest(const INF6_Request& request) { ChangedFieldsApi::sendRequest({request.userId, request.phone}); }
};

using UserInfoPushApi = PushApiBaseController<"inf", 0, INF0_Push>;
// The record of another player at the same table.
using PlayerInfoPushApi = PushApiBaseController<"inf", 99, INF0_Push>;
