/*
 * Sends typed text and quick icons through the same request, and draws incoming lines in a bounded
 * list. An icon travels as text holding its number, counted from 1, while iconSprite counts from
 * 0; InitChat turns it back into a picture.
 */
#include "games/tienlen/c52_chat_pannel.h"

#include "games/tienlen/tlmn_table.h"
#include "views/common/chat/chat_text.h"

void C52ChatPannel::AwakeView()
{
    iconSprite = ChatText::emoticonPictures();
    // The layout has a button for each icon, named by the number that it sends.
    for (int index = 0; index < iconSprite.size(); ++index) {
        auto* button = findItem<UIButton>(iconRow, "chatIcon" + QString::number(index + 1));
        // The first missing button ends the loop, so icons after a gap in the numbering get no
        // button.
        if (!button)
            break;
        button->setProperty("icon", iconSprite[index]);
        button->onClick.add(this, [this, index] { OnBtnSendIconChatClicked(index + 1); });
    }
    tbChat->onSend.add(this, &C52ChatPannel::OnBtnSendChatClicked);
    btnOpen->onClick.add(this, &C52ChatPannel::open);
    btnClose->onClick.add(this, [this] { chatPanel->setVisible(false); });
    chatPanel->setVisible(false);
}

QString C52ChatPannel::GetChatIcon(int index) const
{
    // A number outside the list gives an empty string, so the line appears without a picture.
    return iconSprite.value(index);
}

void C52ChatPannel::open()
{
    chatPanel->setVisible(!chatPanel->isVisible());
}

void C52ChatPannel::OnBtnSendChatClicked(const QString& typed)
{
    if (typed.isEmpty())
        return;
    // The field is not cleared here but in ChatResponse, so the text remains until an answer
    // comes.
    chatAPI.sendRequest(roomId, TLMNText::cleanChat(typed));
}

void C52ChatPannel::OnBtnSendIconChatClicked(int number)
{
    chatAPI.sendRequest(roomId, TLMNText::iconChat(number));
}

void C52ChatPannel::ChatResponse(const C528_Response&)
{
    tbChat->clear();
    chatPanel->setVisible(false);
}

void C52ChatPannel::InitChat(const QString& name, const QString& text)
{
    const std::optional<int> number = TLMNText::iconNumber(text);
    C52ChatItem* line = m_lines.spawn(chatContent);
    line->Init(name, text, C52ChatItem::playerLine, number.has_value(), number ? GetChatIcon(*number - 1) : QString());
    // Each call adds one line, so removing one is enough to keep at most MAX_CHAT.
    if (const QList<C52ChatItem*> lines = m_lines.spawned(); lines.size() > MAX_CHAT)
        m_lines.despawn(lines.first());
}
