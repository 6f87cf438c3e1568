// Controllers of service "usr": other players.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/user.h"
#include "network/usr.h"

// RequestControllerBase lowers the code, so the upper case written here still gives a controller
// for service "usr".
template <int Type, class Request, class Response>
using USRApi = ApiBaseController<"USR", Type, Request, Response>;

using GetUserInvitableApi = USRApi<0, USR0_Request, QList<UserInvitable>>;
using UserInfoApi = USRApi<4, USR4_Request, User>;
