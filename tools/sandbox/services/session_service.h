// Resuming a session ("lgi" 7) and reading a player's record ("inf" 0).
#pragma once

#include "network/inf.h"
#include "network/lgi.h"
#include "sandbox/sandbox.h"

namespace sandbox {

// Ties a connection to the account of an earlier session and lets a player read their own record,
// with a request for another's refused.
class SessionService : public Service {
public:
    explicit SessionService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.on<SessionRequest>("lgi", 7, std::bind_front(&SessionService::resume, this));
        sandbox.game.onPlayer<INF0_Request>("inf", 0, std::bind_front(&SessionService::describe, this));
    }

private:
    void resume(const Call& call, const SessionRequest& request)
    {
        // Assigned before the test, so an unknown session id also clears the account that the
        // connection had.
        Account* account = call.connection->account = sandbox.accounts.bySession(request.sessionId);
        // An unknown session is a normal reply with an empty session id, not a failure; the client
        // has to look at the id.
        if (!account)
            return call.reply(SessionReconnectEntity{.sessionId = ""});
        const User& user = account->user;
        call.reply(SessionReconnectEntity{
            .sessionId = user.sessionId, .user = user, .gameId = user.gameId, .roomId = user.roomId});
    }

    void describe(const Call& call, const Account& account, const INF0_Request& request)
    {
        if (request.userId == account.user.userId)
            call.reply(account.user);
        else
            call.fail(GameServer::refused, "That is another player's record");
    }
};

} // namespace sandbox
