/*
 * Lets a player change the account record and phone number, and look up other players, banks and
 * countries. The constructor ties the requests to their handlers, and those that change something
 * write straight to the Account they are given. Each such handler makes all its checks before its
 * first write, so a refused request leaves the record as it was. The phone handlers depend on
 * SmsService, whose redeem() gives the number a code belongs to, or nothing.
 */
#include "sandbox/services/profile_service.h"

#include "network/common.h"
#include "network/country_code_config.h"
#include "network/usr.h"
#include "sandbox/services/captcha_service.h"
#include "sandbox/services/sms_service.h"

namespace sandbox {
namespace {

const QString wrongCode = "The SMS code is wrong";

const QList<CountryCodeConfig> countries{
    {"Cambodia", "KH", "855"}, {"Việt Nam", "VN", "84"},     {"Thailand", "TH", "66"},    {"Laos", "LA", "856"},
    {"Malaysia", "MY", "60"},  {"Singapore", "SG", "65"},    {"Philippines", "PH", "63"}, {"Indonesia", "ID", "62"},
    {"Canada", "CA", "1"},     {"United States", "US", "1"}, {"Japan", "JP", "81"},       {"South Korea", "KR", "82"},
    {"Australia", "AU", "61"}, {"France", "FR", "33"},
};

} // namespace

// Built on the first call and shared from then on, so callers may keep the reference.
const QList<Bank>& ProfileService::banks()
{
    static const QList<Bank> list{{"river", "River Bank"}, {"lotus", "Lotus Bank"}, {"harbour", "Harbour Bank"}};
    return list;
}

ProfileService::ProfileService(Sandbox& sandbox) : Service(sandbox)
{
    // The handlers hold this object's address, so the service must live as long as they can be
    // called.
    sandbox.game.onPlayer<INF2_Request>("inf", 2, std::bind_front(&ProfileService::update, this));
    sandbox.game.onPlayer<INF6_Request>("inf", 6, std::bind_front(&ProfileService::changePhone, this));
    sandbox.game.onPlayer<INF7_Request>("inf", 7, std::bind_front(&ProfileService::confirmPhone, this));
    sandbox.game.on<EmptyRequest>("inf", 5, [](const Call& call, const EmptyRequest&) { call.reply(banks()); });
    sandbox.web.on("countries.json", [](const WebCall& call) { call.replyRecord(countries); });
    addDirectory();
}

void ProfileService::addDirectory()
{
    // Goes by the accounts, so players without a connection are listed too.
    sandbox.game.on<EmptyRequest>("inf", 4, [this](const Call& call, const EmptyRequest&) {
        QList<INF4_Response> players;
        for (const Account& each : sandbox.accounts.all())
            players.append({each.user.userId, each.user.displayName, each.user.m, "", each.user.avatar, each.user.vip});
        call.reply(players);
    });
    sandbox.game.onPlayer<USR0_Request>("usr", 0, [this](const Call& call, Account& asking, const USR0_Request&) {
        QList<UserInvitable> players;
        for (const Connection* connection : sandbox.game.connections()) {
            // A connection may have no account, hence the test for null. The player who asks is
            // left out by comparing addresses.
            if (const Account* other = connection->account; other && other != &asking)
                players.append({other->user.userId, other->user.userName, other->user.avatar});
        }
        call.reply(players);
    });
    sandbox.game.onPlayer<USR4_Request>("usr", 4, [this](const Call& call, Account&, const USR4_Request& request) {
        const Account* other = sandbox.accounts.byUserId(request.userId);
        if (!other)
            return call.fail(GameServer::refused, "There is no such player");
        const User& user = other->user;
        // A new User with just these three fields is sent, so the phone, email, bank details and
        // balance of the other player stay out of the reply.
        call.reply(User{user.userId, user.displayName, user.userName});
    });
}

void ProfileService::update(const Call& call, Account& account, const INF2_Request& request)
{
    // The current password is asked for only when a new one is to be set; other fields change
    // without it.
    if (!request.newPassword.isEmpty() && request.password != account.password)
        return call.fail(GameServer::refused, "The current password is wrong");
    // Finding the player's own account is no clash, so a form that sends the present name back
    // still passes.
    if (const Account* holder = sandbox.accounts.byDisplayName(request.displayName); holder && holder != &account)
        return call.fail(GameServer::refused, "This display name is taken");

    // An empty field means "leave as it is", so this request can replace a value but not clear it.
    const auto change = [](QString& kept, const QString& asked) { kept = asked.isEmpty() ? kept : asked; };
    User& user = account.user;
    change(account.password, request.newPassword);
    change(user.email, request.email);
    change(user.avatar, request.avatar);
    change(user.displayName, request.displayName);
    change(user.bankId, request.bankId);
    change(user.bankAccount, request.bankAccount);
    change(user.bankAccountName, request.bankAccountName);
    change(user.bankBranchName, request.bankBranchName);
    call.reply(OkResponse{true});
}

// Replaces the number, given a captcha answer and an SMS code. With a phone on record the code
// must belong to that phone; without one it must belong to the number asked for.
void ProfileService::changePhone(const Call& call, Account& account, const INF6_Request& request)
{
    // Comes first, so that a wrong answer returns before the SMS code is redeemed.
    if (!sandbox.service<CaptchaService>().check(request.token, request.captcha))
        return call.fail(GameServer::refused, CaptchaService::wrongAnswer);
    // The code went to the old phone, or to the new one if it is the first.
    const QString confirming = account.user.phone.isEmpty() ? request.phone : account.user.phone;
    // An empty optional differs from any string, so this one comparison refuses both a code that
    // redeems to nothing and a code for some other number.
    if (sandbox.service<SmsService>().redeem(account, request.otp) != confirming)
        return call.fail(GameServer::refused, wrongCode);
    account.user.phone = request.phone;
    call.reply(INF6_Response{request.phone});
}

// The number saved is the one the code belongs to, as redeem() reports it; the request supplies
// only the code.
void ProfileService::confirmPhone(const Call& call, Account& account, const INF7_Request& request)
{
    const std::optional<QString> phone = sandbox.service<SmsService>().redeem(account, request.otp);
    if (!phone)
        return call.fail(GameServer::refused, wrongCode);
    account.user.phone = *phone;
    call.reply(INF7_Response{account.user.userId, *phone});
}

} // namespace sandbox
