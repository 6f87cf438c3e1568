/*
 * Adds the lines that the lobby hears, and the player's own, to one list, trimming it when full
 * and moving the view only as far as the reader's place allows.
 */
#include "views/common/chat/chat_recycle_view.h"

#include "core/log_manager.h"

void ChatRecycleView::AwakeView()
{
    chat.joinLobby();
    chat.onLine.add(this, &ChatRecycleView::ChatPush);
    input->onSend.add(this, &ChatRecycleView::send);
    lines.add(QList<CHA0_Push>()); // brings up the empty look
}

void ChatRecycleView::send(const QString& typed)
{
    if (const std::optional<CHA0_Push> line = chat.say(typed)) {
        ChatPush(*line);
        input->clear();
    }
}

void ChatRecycleView::ChatPush(const CHA0_Push& line)
{
    if (!chat.hears(line))
        return;
    QList<CHA0_Push> fresh{line};
    const bool isFull = lines.data().size() >= maxLines;
    // Asked before the line is added, since adding moves the end. After a trim the old position no
    // longer fits, so the view jumps as well.
    const bool follows = isFull || lines->isAtEnd();
    if (isFull) {
        // At 400 lines the last 200 are copied out before the list is emptied, and 201 go back in.
        fresh = lines.data().last(maxLines / 2) + fresh;
        lines->DespawnAll();
    }
    lines.add(fresh);
    LogManager::LogError("data count " + QString::number(lines.data().size()) + " pos " +
                         QString::number(lines->position()));
    if (follows)
        lines->jumpToEnd();
    else if (!lines->isScrolling())
        lines->scrollToPosition(lines->position() + 1);
}
