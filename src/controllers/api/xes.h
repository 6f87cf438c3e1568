// Controllers of service "xes": the fruit machine.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/xes.h"

using XESEnterApi = ApiBaseController<"xes", 0, XES0_Request, XES0_Response>;
using XESBuyInApi = ApiBaseController<"xes", 1, XES1_Request, XES1_Response>;
using XESPlayApi = ApiBaseController<"xes", 2, XES2_Request, XES2_Response>;
using XESDoubleApi = ApiBaseController<"xes", 3, XES3_Request, XES3_Response>;
using XESCollectApi = ApiBaseController<"xes", 4, XES4_Request, XES4_Response>;
using XESReconnectApi = ApiBaseController<"xes", 99, XES99_Request, XES0_Response>;

// Any exchange of the service, its type chosen when it is made.
template <class Request, class Response>
class XESApi : public RequestController<Request, Response> {
public:
    XESApi(ControllerOwner* view, int type) : RequestController<Request, Response>(view, "xes", type) {}
};
