/*
 * Writes a chat line into one label, with the name's colour chosen by the message type and both
 * texts cut to their limits.
 */
#include "views/common/chat/mini_game_chat_item.h"

#include "views/common/chat/chat_text.h"

void MiniGameChatItem::bind(const CHA0_Push& line, int)
{
    const QColor color = line.type == CHA0_Push::ordinaryPlayer ? colorDefault : colorAdmin;
    lbChat->setMarkup("<color=" + color.name().toUpper() + ">{0}</color>: {1}",
                      ChatText::bounded(line.displayName, ChatText::maxNameLength),
                      ChatText::bounded(line.message, ChatText::maxMessageLength));
}
