// Service "cha": passes each line on to the other clients and remembers the last ones of every room.
#pragma once

#include "network/cha.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class ChatService : public Service {
public:
    explicit ChatService(Sandbox& sandbox);

private:
    // The author's client has shown the line already.
    void say(const CHA0_Push& line, const Connection* author = nullptr);
    void letNextBotSpeak();

    QHash<qint64, QList<CHA0_Push>> m_rooms;
    int m_botLines = 0;
};

} // namespace sandbox
