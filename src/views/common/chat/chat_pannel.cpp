/*
 * Brings the lines of the history, the pushes and the player's own sending together in
 * AddChatPush(), which bounds their number and updates the status. A layout may leave out the
 * input or the status, hence the checks for them.
 */
#include "views/common/chat/chat_pannel.h"

void ChatPannel::AwakeView()
{
    chat.onLine.add(this, &ChatPannel::ChatPush);
    if (input)
        input->onSend.add(this, &ChatPannel::send);
    if (status) {
        chat.onHistoryEnd.add(this, [this](bool isLoaded) { isLoaded ? showStatus() : status->showFailed(); });
        status->onRetry.add(this, [this] {
            if (!chat.requestHistory())
                showStatus();
        });
        showStatus();
    }
}

void ChatPannel::setRoomId(int roomId)
{
    m_lines.despawnAll();
    chat.setRoomId(roomId);
    // When nothing was asked, no onHistoryEnd follows to take a loading look away, so the present
    // count is shown at once.
    if (chat.requestHistory() && status)
        status->showLoading();
    else
        showStatus();
}

void ChatPannel::showStatus()
{
    if (status)
        status->showLoaded(m_lines.spawnedCount());
}

void ChatPannel::ChatPush(const CHA0_Push& line)
{
    if (chat.hears(line))
        AddChatPush(line);
}

void ChatPannel::send(const QString& typed)
{
    if (const std::optional<CHA0_Push> line = chat.say(typed)) {
        AddChatPush(*line);
        input->clear();
        onUserChat(line->displayName, typed);
    }
}

void ChatPannel::AddChatPush(const CHA0_Push& line)
{
    // Makes room before adding, so the 31st line pushes out the first and 30 remain.
    if (m_lines.spawnedCount() >= MAX_CHAT)
        m_lines.despawn(m_lines.spawned().first());
    m_lines.spawn(chatContent)->bind(line);
    showStatus();
}
