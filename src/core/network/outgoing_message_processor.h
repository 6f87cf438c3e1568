// Takes one queued request per fixed step, and frames and writes it in the next display frame.
#pragma once

#include "core/network/request_base.h"
#include "engine/singleton.h"

#include <deque>

class OutgoingMessageProcessor : public QObject, public Singleton<OutgoingMessageProcessor> {
public:
    OutgoingMessageProcessor();

    void PushMessage(RequestBase request);

private:
    struct Queued {
        RequestBase request;
        qint64 queuedNs;
    };
    struct Taken {
        qint64 inFrame;
        Queued queued;
    };

    void takeRequest();
    void sendTaken();

    std::deque<Queued> queue;
    std::deque<Taken> m_taken;
};
