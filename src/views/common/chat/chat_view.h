// A table's chat popup: quick phrases and emoticons, each said with one tap.
#pragma once

#include "ui/views/ui_pop_up.h"
#include "views/common/chat/chat_model.h"

class ChatView : public UIPopUp {
    Q_OBJECT
    QML_ELEMENT

public:
    // The table says the chosen message. Where there is none, it goes to the lobby's room.
    void ShowFor(OwnedCallback<QString> table);

protected:
    void AwakeView() override;

private:
    void addButton(QQuickItem* parent, const QString& layout, const QVariantMap& look, const QString& message);
    void SendChat(const QString& message);

    Ref<> quickChatContent{this, "quickChatContent"};
    Ref<> emoticonContent{this, "emoticonContent"};
    OwnedCallback<QString> m_table;
    // One message for each opening, although the buttons can still be tapped while the popup goes.
    bool m_hasSaid = false;
    ChatModel m_lobbyChat{this};
};
