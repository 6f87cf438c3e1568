// Service "evn": the events that are running.
#pragma once

#include "network/evn.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class EventService : public Service {
public:
    explicit EventService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.on<EmptyRequest>("evn", 0, [this](const Call& call, const EmptyRequest&) { call.reply(events); });
    }

    QList<EventEntity> events{{.event_id = 1, .item = {"Tài Xỉu", "Longest streak", "Every day"}}};
};

} // namespace sandbox
