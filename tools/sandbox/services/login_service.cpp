/*
 * Logs players in by password, guest device or social token, and handles logging out, password
 * resets and display names. The ways of logging in meet in logIn(), which ties the account to the
 * calling connection and detaches any other connection that holds it. An account is thus used from
 * one connection at a time.
 */
#include "sandbox/services/login_service.h"

namespace sandbox {

namespace {

constexpr int forceLogoutType = 3;

} // namespace

LoginService::LoginService(Sandbox& sandbox) : Service(sandbox)
{
    GameServer& game = sandbox.game;
    game.on<LGI0_Request>("lgi", 0, std::bind_front(&LoginService::logInByPassword, this));
    game.onPlayer<LGI1_Request>(
        "lgi", 1, [this](const Call& call, Account& account, const LGI1_Request&) { logOut(call, account); });
    game.on<LGI4_Request>("lgi", 4, [this](const Call& call, const LGI4_Request& request) {
        logInByIdentity(call, "guest", request.deviceInfo);
    });
    game.on<LoginTokenRequest>("lgi", 5, [this](const Call& call, const LoginTokenRequest& request) {
        logInByIdentity(call, "social", request.accessToken);
    });
    game.on<LGI9_Request>("lgi", 9, std::bind_front(&LoginService::resetPassword, this));
    game.onPlayer<LGI16_Request>("lgi", 16, [this](const Call& call, Account& account, const LGI16_Request& request) {
        setDisplayName(call, account, request.display_name);
    });
}

void LoginService::logInByPassword(const Call& call, const LGI0_Request& request)
{
    Account* account = sandbox.accounts.byUserName(request.userName);
    // An account with an empty password cannot be entered this way, even if the request's password
    // is empty too. Unknown names and wrong passwords get the same answer.
    if (account && !account->password.isEmpty() && account->password == request.userPassword)
        logIn(call, *account);
    else
        call.fail(GameServer::refused, "Wrong user name or password");
}

void LoginService::logInByIdentity(const Call& call, const QString& namePrefix, const QString& identity)
{
    if (identity.isEmpty())
        return call.fail(GameServer::refused, "No identity was given");
    // This is a reference to the map's own entry, so the assignment below also stores the new
    // account. The prefix keeps equal guest and social identities apart.
    Account*& account = m_accountsByIdentity[namePrefix + identity];
    const bool isNew = !account;
    if (isNew) {
        // No player can register a name with an underscore.
        account = &sandbox.accounts.create(namePrefix + "_" + QString::number(m_accountsByIdentity.size()), {});
        account->user.displayName = account->user.userName;
    }
    logIn(call, *account, isNew);
}

void LoginService::logIn(const Call& call, Account& account, bool isNew)
{
    for (Connection* other : sandbox.game.connections()) {
        if (other != call.connection && other->account == &account) {
            // The notice goes out before the connection is detached from the account and its
            // rooms.
            other->push("sys", forceLogoutType, ServerMessage{"Your account has logged in on another device."});
            other->account = nullptr;
            other->rooms.clear();
        }
    }
    call.connection->account = &account;
    account.newSession();

    QByteArray reply = json::serialize(account.user);
    // Position 1 is just after the opening brace. The trailing comma needs at least one member to
    // follow, which the serialized user provides.
    if (isNew)
        reply.insert(1, R"("register":true,)"); // the mapper has no member of that name
    call.replyJson(reply);
}

void LoginService::logOut(const Call& call, Account& account)
{
    account.user.sessionId.clear();
    call.connection->account = nullptr;
    call.connection->rooms.clear();
    call.reply(OkResponse{true});
}

void LoginService::resetPassword(const Call& call, const LGI9_Request& request)
{
    Account* account = sandbox.accounts.byUserName(request.userName);
    // The request's pin is compared with the stored phone number, and an account without a phone
    // is refused.
    if (!account || account->user.phone.isEmpty() || account->user.phone != request.pin)
        return call.fail(GameServer::refused, "No account has that user name and phone number");
    account->password = "new" + QString::number(sandbox.random.between(100'000, 999'999));
    call.reply(LGI9_Response{"The sandbox sends no SMS. Your new password is " + account->password, account->password});
}

void LoginService::setDisplayName(const Call& call, Account& account, const QString& name)
{
    const Account* holder = sandbox.accounts.byDisplayName(name);
    // Saving one's own current name again is allowed, as the holder is then the same account.
    if (name.isEmpty() || (holder && holder != &account))
        return call.fail(GameServer::refused, "That display name is taken");
    account.user.displayName = name;
    call.reply(MessageResponse{"Your display name is saved."});
}

} // namespace sandbox
