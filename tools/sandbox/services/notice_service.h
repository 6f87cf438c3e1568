// Service "not": the notices of the lobby's marquee.
#pragma once

#include "network/not.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class NoticeService : public Service {
public:
    explicit NoticeService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.on<NOT0_Request>("not", 0, [this](const Call& call, const NOT0_Request&) { call.reply(notices); });
    }

    // Oldest first.
    QList<ServerMessage> notices{{"Everything here is play money."}, {"Welcome to the sandbox!"}};
};

} // namespace sandbox
