// One list of listeners per message type; also how a lower row or another feature tells whoever cares.
#pragma once

#include "engine/event.h"
#include "engine/singleton.h"

template <class Message>
class BroadcastManager : public Singleton<BroadcastManager<Message>> {
public:
    // An owner listens once, however often it registers.
    static void BroadcastRegister(auto* owner, auto listener)
    {
        if (!listeners().has(owner))
            listeners().add(owner, listener);
    }
    static void BroadcastUnRegister(const QObject* owner) { listeners().remove(owner); }
    static void BroadcastMessage(const Message& message) { listeners().fire(message); }

private:
    static Event<Message>& listeners() { return BroadcastManager::Instance().lstBroadcast; }

    Event<Message> lstBroadcast;
};
