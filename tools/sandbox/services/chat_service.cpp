/*
 * Keeps a short history for each room and pushes every new line to the logged-in connections.
 * Players' lines and the bots' lines both pass through say, so they share the same limit and
 * delivery. The bots speak a few times at construction, so that the rooms are not empty, and then
 * on a timer.
 */
#include "sandbox/services/chat_service.h"

#include "network/common.h"
#include "sandbox/bots.h"

namespace sandbox {
namespace {

constexpr int keptLines = 30;
constexpr int openingBotLines = 6;
constexpr double botPause = 40;
const QStringList botRemarks{"Good luck, everyone!", "Chúc cả nhà may mắn", "សំណាងល្អទាំងអស់គ្នា", "What a round 🎲",
                             "Play money only in here"};

} // namespace

ChatService::ChatService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<CHA0_Request>("cha", 0, [this](const Call& call, Account& account, const CHA0_Request& said) {
        const User& user = account.user;
        say({user.userId, user.userName, user.displayName, said.message, said.roomId, CHA0_Push::ordinaryPlayer},
            call.connection);
        call.reply(OkResponse{true});
    });
    sandbox.game.onPlayer<CHA1_Request>("cha", 1, [this](const Call& call, Account&, const CHA1_Request& request) {
        call.reply(m_rooms.value(request.roomId));
    });

    for (int i = 0; i < openingBotLines; ++i)
        letNextBotSpeak();
    sandbox.time.every(botPause, [this] { letNextBotSpeak(); });
}

void ChatService::say(const CHA0_Push& line, const Connection* author)
{
    QList<CHA0_Push>& lines = m_rooms[line.roomId];
    lines.append(line);
    // One line is added at a time, so removing a single one is enough to hold the limit.
    if (lines.size() > keptLines)
        lines.removeFirst();
    for (Connection* connection : sandbox.game.connections()) {
        if (connection != author && connection->account)
            connection->push("cha", 0, line);
    }
}

void ChatService::letNextBotSpeak()
{
    // The counter picks name, remark and room together. Turn 7 takes remark 7 % 5 = 2 and, being
    // odd, the second room; the six opening turns put three lines into each room.
    const int turn = m_botLines++;
    say({.displayName = botNames[turn % botNames.size()],
         .message = botRemarks[turn % botRemarks.size()],
         .roomId = turn % 2 == 0 ? ChatRoom::Main : ChatRoom::Second,
         .type = CHA0_Push::ordinaryPlayer});
}

} // namespace sandbox
