// What every chat view does, without the widgets: which room it hears, its history, and saying a line.
#pragma once

#include "controllers/api/cha.h"
#include "ui/view_base.h"

// A member of its view. A failed request goes to that view's error handling.
class ChatModel {
public:
    explicit ChatModel(ViewBase* view);

    // Hears and writes to this room alone.
    void setRoomId(int roomId) { m_roomId = roomId; }
    // Writes to the main room and hears both; a line goes out exactly as typed.
    void joinLobby();
    int roomId() const { return m_roomId; }

    // The room's recent lines arrive like pushes, then onHistoryEnd. An earlier request that is still unanswered is
    // dropped. False while logged out, when nothing is asked.
    bool requestHistory();
    // Sends the text and returns the line to show for it; nothing for an empty text or while logged out.
    std::optional<CHA0_Push> say(const QString& typed);
    // Whether the line has a text and was said where this chat listens.
    bool hears(const CHA0_Push& line) const;

    // One line break for each run of them, and one blank for each run of blanks.
    static QString ConvertChatString(QString text);

    // Every line that is pushed or in the history, whatever its room.
    Event<CHA0_Push> onLine;
    // After the history's lines; also after a failure, which has gone to the view's error handling as well.
    Event<bool /*isLoaded*/> onHistoryEnd;

private:
    ViewBase* m_view;
    int m_roomId = 0;
    bool m_isLobby = false;
    ChatApi chatAPI;
    PlayerChatPushApi chatPushAPI;
    std::optional<HistoryChatApi> historyChatAPI;
};
