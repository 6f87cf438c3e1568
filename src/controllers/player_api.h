// A request controller whose record begins with `userId`, which is always that of the logged-in player.
#pragma once

#include "controllers/api_base_controller.h"
#include "network/user.h"

template <ServiceCode Code, int Type, class Request, class Response>
class PlayerApi : public ApiBaseController<Code, Type, Request, Response> {
public:
    using ApiBaseController<Code, Type, Request, Response>::ApiBaseController;

    // The values fill the members after `userId`.
    template <class... Values>
    void sendRequest(Values&&... values)
    {
        this->send(Request{loggedInUser() ? loggedInUser()->userId : QString(), std::forward<Values>(values)...});
    }
};
