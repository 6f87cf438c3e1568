// The lobby chat as a long list that scrolls far back.
#pragma once

#include "ui/lists/content_management.h"
#include "ui/views/ui_pop_up.h"
#include "views/common/chat/chat_input.h"
#include "views/common/chat/chat_model.h"
#include "views/common/chat/mini_game_chat_item.h"

class ChatRecycleView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // At this many lines the older half goes.
    static constexpr int maxLines = 400;

protected:
    void AwakeView() override;

private:
    void send(const QString& typed);
    void ChatPush(const CHA0_Push& line);

    ScrollableView<CHA0_Push, MiniGameChatItem> lines{this, "chatLines"};
    Ref<ChatInput> input{this, "chatInput"};
    ChatModel chat{this};
};
