/*
 * Moves money between a user's balance and the vault, keeping the held amounts and the history by
 * user id in memory. Both directions run their checks first, then change the balance and the held
 * amount together, record the move, reply and push the balances. Only a withdrawal asks for the
 * one-time code.
 */
#include "sandbox/services/vault_service.h"

#include "config/server_configs.h"
#include "core/string_class.h"
#include "engine/text_format.h"
#include "sandbox/services/statistics_service.h"
#include "sandbox/services/wallet_rules.h"

namespace sandbox {

VaultService::VaultService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<KST0_Request>("kst", 0, [this](const Call& call, Account& account, const KST0_Request&) {
        call.reply(KST0_Response{held(account)});
    });
    sandbox.game.onPlayer<KST1_Request>("kst", 1, std::bind_front(&VaultService::deposit, this));
    sandbox.game.onPlayer<KST2_Request>("kst", 2, std::bind_front(&VaultService::withdraw, this));
    sandbox.service<StatisticsService>().serveList(
        ServerConfigs::HistoryVault,
        [this](const WebCall&, const Account& account) { return m_history.value(account.user.userId); });
}

void VaultService::deposit(const Call& call, Account& account, const KST1_Request& request)
{
    // A negative amount would pass the balance check below and move money the other way.
    if (request.money <= 0)
        return call.fail(GameServer::refused, "The amount must be above 0");
    if (account.user.m < request.money)
        return call.fail(3, "You do not have that much to put in the vault");
    account.user.m -= request.money;
    m_held[account.user.userId] += request.money;
    // Recorded after the held amount has changed, because the row states what the vault holds now.
    record(account, "Deposit", request.money);
    call.reply(KST1_Response{formatText("{0} are in the vault.", StringClass::FormatFormMoney(request.money))});
    pushBalances(call, account);
}

void VaultService::withdraw(const Call& call, Account& account, const KST2_Request& request)
{
    if (request.money <= 0)
        return call.fail(GameServer::refused, "The amount must be above 0");
    if (!codesAreRight(sandbox, account, request.otp, request.token))
        return call.fail(GameServer::refused, "The one-time code is wrong");
    // A user who never made a deposit has no entry and counts as holding 0, so any withdrawal is
    // refused here.
    if (held(account) < request.money)
        return call.fail(GameServer::refused, "The vault holds less than that");
    account.user.m += request.money;
    m_held[account.user.userId] -= request.money;
    record(account, "Withdrawal", -request.money);
    call.reply(KST2_Response{formatText("{0} are back on your balance.", StringClass::FormatFormMoney(request.money))});
    pushBalances(call, account);
}

// The amount is signed: a withdrawal of 500 is written as -500. Ids count up for each user, V1
// then V2, which works because rows are only added; the newest goes to the front.
void VaultService::record(const Account& account, const QString& service, Money amount)
{
    QList<VaultHistoryEntity>& rows = m_history[account.user.userId];
    const QString time =
        QDateTime::fromSecsSinceEpoch(sandbox.time.unixTime(), Qt::UTC).toString("HH:mm:ss dd/MM/yyyy");
    rows.prepend({time, service, "V" + QString::number(rows.size() + 1), QString::number(amount),
                  formatText("The vault holds {0}", StringClass::FormatFormMoney(held(account)))});
}

} // namespace sandbox
