// A compact chat: the lines "line0", "line1", ... of its layout, rewritten in a ring.
#pragma once

#include "views/common/chat/chat_pannel.h"

#include <utility>

// Its plate shows only once a line is written, so a room nobody has talked in shows no empty box.
class MiniChat : public ChatPannel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY hasLinesChanged)

public:
    void setRoomId(int roomId) override
    {
        ChatPannel::setRoomId(roomId);
        currentIndex = 0;
        for (MiniGameChatItem* line : chats.all())
            line->clear();
        setHasLines(false);
    }
    bool hasLines() const { return m_hasLines; }

signals:
    void hasLinesChanged();

protected:
    void AddChatPush(const CHA0_Push& line) override
    {
        chats[currentIndex]->bind(line);
        currentIndex = (currentIndex + 1) % chats.size();
        setHasLines(true);
    }

private:
    void setHasLines(bool has)
    {
        if (std::exchange(m_hasLines, has) != has)
            emit hasLinesChanged();
    }

    bool m_hasLines = false;
    Refs<MiniGameChatItem> chats{this, "line"};
    int currentIndex = 0;
};
