// The full chat of the Bau Tom table. What the player says in it shows in the compact chat too, which the server does
// not tell the speaker.
#pragma once

#include "views/common/chat/mini_chat.h"

class BCCChatPanel : public ChatPannel {
    Q_OBJECT
    QML_ELEMENT

public:
    void setMiniChat(MiniChat* chat) { miniChat = chat; }

protected:
    void onUserChat(const QString& displayName, const QString& text) override;

private:
    QPointer<MiniChat> miniChat;
};
