// Service "evn": the events that are running, the events page, and each event's honour table by period.
#pragma once

#include "network/evn.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class EventService : public Service {
public:
    explicit EventService(Sandbox& sandbox);

    QList<EventEntity> events{{.event_id = 1, .item = {"Tài Xỉu", "Longest streak", "Every day"}}};
    QList<NewEventEntity> pageEvents;
};

} // namespace sandbox
