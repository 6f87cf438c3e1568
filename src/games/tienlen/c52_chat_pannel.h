// The card room's chat: the lines said at the table, a field to say something and a row of quick icons.
#pragma once

#include "controllers/api/c52.h"
#include "engine/pool.h"
#include "games/tienlen/c52_chat_item.h"
#include "ui/view_base.h"
#include "views/common/chat/chat_input.h"

class C52ChatPannel : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int MAX_CHAT = 30;

    void SetupData(int roomId) { this->roomId = roomId; }
    // Null past either end of the icons.
    QString GetChatIcon(int index) const;
    void OnBtnSendChatClicked(const QString& typed);
    void OnBtnSendIconChatClicked(int number);
    void ChatPush(const C526_Push& push) { AddChatPush(push); }
    void AddChatPush(const C526_Push& push) { InitChat(push.display_name, push.content); }
    int lineCount() const { return int(m_lines.spawned().size()); }

protected:
    void AwakeView() override;

private:
    void ChatResponse(const C528_Response&);
    void InitChat(const QString& name, const QString& text);
    void open();

    Ref<> chatPanel{this, "chatBox"};
    Ref<ChatInput> tbChat{this, "chatInput"};
    Ref<> chatContent{this, "chatContent"};
    Ref<> iconRow{this, "chatIcons"};
    Ref<UIButton> btnOpen{this, "roomChat"};
    Ref<UIButton> btnClose{this, "closeChat"};

    C52ChatApi chatAPI{this, &C52ChatPannel::ChatResponse};
    C52UserChatPushApi chatPushAPI{this, &C52ChatPannel::ChatPush};
    Pool<C52ChatItem> m_lines;
    QStringList iconSprite;
    int roomId = 0;
};
