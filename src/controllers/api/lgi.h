// Controllers of service "lgi": logging in and out, registration, and the account's password and display name.
#pragma once

#include "controllers/api_base_controller.h"
#include "core/broadcast.h"
#include "network/lgi.h"

// Publishes "UpdateUserInfo" once the view has handled the reply.
template <int Type, class Request, class Response>
class UserChangingApi : public ApiBaseController<"lgi", Type, Request, Response> {
public:
    template <class View, class Handler>
    UserChangingApi(View* view, Handler onReply) : ApiBaseController<"lgi", Type, Request, Response>(view, onReply)
    {
        this->handler.add(this, [](const Response&) { Broadcast::UpdateUserInfo(); });
    }
};

using LoginApi = UserChangingApi<0, LGI0_Request, User>;
using LogOutApi = ApiBaseController<"lgi", 1, LGI1_Request, OkResponse>;
// Name the members: registerApi.send({.userName = ..., .displayName = "", .userPassword = ...}).
using RegisterApi = UserChangingApi<2, LGI2_Request, OkResponse>;
using FastLoginApi = UserChangingApi<4, LGI4_Request, User>;
using LoginTokenApi = UserChangingApi<5, LoginTokenRequest, User>;
using CaptchaApi = ApiBaseController<"lgi", 6, EmptyRequest, Captcha>;
using VerifyAccountApi = ApiBaseController<"lgi", 8, LGI8_Request, OkResponse>;
using ResetPassApi = ApiBaseController<"lgi", 9, LGI9_Request, LGI9_Response>;
using UpdateDisplayNameApi = ApiBaseController<"lgi", 16, LGI16_Request, MessageResponse>;
using ReconnectApi = ApiBaseController<"lgi", 7, SessionRequest, SessionReconnectEntity>;
