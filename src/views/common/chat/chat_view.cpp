/*
 * Fills a popup with one button for each quick phrase and emoticon, and passes the tapped message
 * on. Every button ends in SendChat, which gives the message to the callback stored by ShowFor or,
 * without one, to the lobby room that AwakeView joined.
 */
#include "views/common/chat/chat_view.h"

#include "engine/layouts.h"
#include "views/common/chat/chat_text.h"

void ChatView::AwakeView()
{
    m_lobbyChat.joinLobby();
    const QStringList phrases = ChatText::quickPhrases();
    for (int i = 0; i < phrases.size(); ++i) {
        addButton(quickChatContent, "QuickChatItem",
                  {{"objectName", "phrase" + QString::number(i)}, {"text", phrases[i]}}, phrases[i]);
    }
    const QStringList pictures = ChatText::emoticonPictures();
    for (int i = 0; i < pictures.size(); ++i) {
        addButton(emoticonContent, "Button", {{"objectName", "emoticon" + QString::number(i)}, {"icon", pictures[i]}},
                  ChatText::emoticonMessage(i));
    }
}

void ChatView::ShowFor(OwnedCallback<QString> table)
{
    m_table = std::move(table);
    // SendChat leaves the flag set, so without this reset the next opening would drop its first
    // tap.
    m_hasSaid = false;
    ShowDialog();
}

void ChatView::addButton(QQuickItem* parent, const QString& layout, const QVariantMap& look, const QString& message)
{
    layouts::create<UIButton>(parent, layout, look)->onClick.add(this, [this, message] { SendChat(message); });
}

void ChatView::SendChat(const QString& message)
{
    if (std::exchange(m_hasSaid, true))
        return;
    if (m_table)
        m_table(message);
    else
        m_lobbyChat.say(message);
    HideDialog();
}
