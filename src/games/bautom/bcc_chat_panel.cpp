/*
 * Repeats what the player says in the full chat as an ordinary player's line in the compact one.
 */
#include "games/bautom/bcc_chat_panel.h"

void BCCChatPanel::onUserChat(const QString& displayName, const QString& text)
{
    // The QPointer turns null if the compact chat is destroyed first.
    if (!miniChat || text.isEmpty())
        return;
    CHA0_Push line;
    line.displayName = displayName;
    line.message = text;
    line.roomId = getRoomId();
    line.type = CHA0_Push::ordinaryPlayer;
    miniChat->ChatPush(line);
}
