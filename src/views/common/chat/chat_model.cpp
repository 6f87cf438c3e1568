/*
 * Passes pushed and past lines alike to onLine without looking at their room, so a listener has to
 * ask hears() itself. The room must be set before requestHistory(), which sends the current one. A
 * line that say() sends does not fire onLine here; the caller shows the returned one.
 */
#include "views/common/chat/chat_model.h"

#include "network/user.h"

#include <QRegularExpression>

ChatModel::ChatModel(ViewBase* view)
    : m_view(view), chatAPI(view), chatPushAPI(view, [this](const CHA0_Push& line) { onLine.fire(line); })
{
}

void ChatModel::joinLobby()
{
    m_roomId = ChatRoom::Main;
    m_isLobby = true;
}

bool ChatModel::requestHistory()
{
    if (!loggedInUser())
        return false;
    // A new controller has a new sender id, so it does not hear the answer to the last one's request.
    historyChatAPI.emplace(
        m_view,
        [this](const QList<CHA0_Push>& lines) {
            for (const CHA0_Push& line : lines)
                onLine.fire(line);
            onHistoryEnd.fire(true);
        },
        [this](const ErrorMessage& error) {
            m_view->handleErrorMessage(historyChatAPI->code(), historyChatAPI->type(), error);
            onHistoryEnd.fire(false);
        });
    historyChatAPI->sendRequest(m_roomId, loggedInUser()->userId);
    return true;
}

std::optional<CHA0_Push> ChatModel::say(const QString& typed)
{
    const std::optional<User>& user = loggedInUser();
    if (!user || typed.isEmpty())
        return std::nullopt;
    // Outside the lobby the sent text is tidied, while the returned line keeps it as typed: "a  b"
    // goes out as "a b" but is shown with both blanks.
    chatAPI.sendRequest(m_roomId, user->userId, m_isLobby ? typed : ConvertChatString(typed));
    return CHA0_Push{user->userId, user->userName, user->displayName, typed, m_roomId, CHA0_Push::ordinaryPlayer};
}

bool ChatModel::hears(const CHA0_Push& line) const
{
    return !line.message.isEmpty() && (line.roomId == m_roomId || (m_isLobby && line.roomId == ChatRoom::Second));
}

QString ChatModel::ConvertChatString(QString text)
{
    static const QRegularExpression lineBreaks("[\r\n]+");
    static const QRegularExpression blanks("[ ]+");
    // Carriage returns and line feeds in a row count as one run, so "a\n\n\nb" becomes "a\r\nb".
    // Tabs are left alone.
    return text.replace(lineBreaks, "\r\n").replace(blanks, " ");
}
