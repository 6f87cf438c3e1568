// The chat of one room, which a game places beside its table: `ChatPannelLayout {}` in any size, then setRoomId().
#pragma once

#include "engine/pool.h"
#include "ui/lists/list_status.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/chat/chat_input.h"
#include "views/common/chat/chat_model.h"
#include "views/common/chat/mini_game_chat_item.h"

class ChatPannel : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_CHAT = 30;

    // Clears the lines and fetches the room's history, with the loading look until it has come.
    virtual void setRoomId(int roomId);
    int getRoomId() const { return chat.roomId(); }

    // Shows the line if it was said in this room.
    virtual void ChatPush(const CHA0_Push& line);

protected:
    void AwakeView() override;

    virtual void send(const QString& typed);
    // After the player's own line has been sent and shown.
    virtual void onUserChat(const QString& /*displayName*/, const QString& /*text*/) {}
    virtual void AddChatPush(const CHA0_Push& line);

    ChatModel chat{this};

private:
    void showStatus();

    OptionalRef<ChatInput> input{this, "chatInput"};
    OptionalRef<ListStatus> status{this, "listStatus"};
    Ref<> chatContent{this, "chatContent"};
    Pool<MiniGameChatItem> m_lines;
};
