// A compact chat: the lines "line0", "line1", ... of its layout, rewritten in a ring.
#pragma once

#include "views/common/chat/chat_pannel.h"

class MiniChat : public ChatPannel {
    Q_OBJECT
    QML_ELEMENT

public:
    void setRoomId(int roomId) override
    {
        ChatPannel::setRoomId(roomId);
        currentIndex = 0;
        for (MiniGameChatItem* line : chats.all())
            line->clear();
    }

protected:
    void AddChatPush(const CHA0_Push& line) override
    {
        chats[currentIndex]->bind(line);
        currentIndex = (currentIndex + 1) % chats.size();
    }

private:
    Refs<MiniGameChatItem> chats{this, "line"};
    int currentIndex = 0;
};
