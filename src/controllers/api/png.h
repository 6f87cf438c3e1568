// Controllers of service "png": the keep-alive.
#pragma once

#include "controllers/api_base_controller.h"
#include "controllers/push_api_base_controller.h"
#include "network/common.h"

using PingApi = ApiBaseController<"PNG", 0, EmptyEntity, EmptyEntity>;

// Answers each ping push of the server with one more ping.
class PushPingApi : public PushApiBaseController<"PNG", 0, EmptyEntity, true> {
public:
    explicit PushPingApi(ControllerOwner* view) : PushApiBaseController(view), pingApi(view)
    {
        handler.add(this, [this](const EmptyEntity&) { pingApi.sendRequest(); });
    }

private:
    // The reply to a ping comes here too, and answering that would never end.
    bool accepts(const ResponseObject& response) const override { return response.senderId == 0; }

    PingApi pingApi;
};
