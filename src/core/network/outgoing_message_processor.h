// Takes one queued request per fixed step, and frames and writes it in the next display frame.
#pragma once

#include "core/network/request_base.h"
#include "engine/singleton.h"

#include <deque>

class OutgoingMessageProcessor : public QObject, public Singleton<OutgoingMessageProcessor> {
public:
    OutgoingMessageProcessor();

    void PushMessage(RequestBase request) { queue.push_back(std::move(request)); }

private:
    struct Taken {
        qint64 inFrame;
        RequestBase request;
    };

    void takeRequest();
    void sendTaken();

    std::deque<RequestBase> queue;
    std::deque<Taken> m_taken;
};
