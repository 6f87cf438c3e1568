// Service "png": answers every ping.
#pragma once

#include "network/common.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class PingService : public Service {
public:
    explicit PingService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.on<EmptyEntity>("png", 0, [](const Call& call, const EmptyEntity&) { call.reply(EmptyEntity()); });
    }
};

} // namespace sandbox
