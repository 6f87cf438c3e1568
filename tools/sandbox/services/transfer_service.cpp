/*
 * Moves Gem from a player to another player, an agent or a bank account, and takes orders to buy
 * from agents or by bank payment. Each transfer first finds its target, then checks the amount and
 * the sender's balance, and only then changes balances, replies and pushes the new totals.
 * Transfers to agents are also remembered, so that their sender can take one back. The checking
 * helpers send the refusal themselves, so a handler that gets a no from them must return without
 * replying again.
 */
#include "sandbox/services/transfer_service.h"

#include "core/string_class.h"
#include "engine/text_format.h"
#include "network/inf.h"
#include "sandbox/services/config_service.h"
#include "sandbox/services/ledger.h"
#include "sandbox/services/profile_service.h"
#include "sandbox/services/wallet_rules.h"

namespace sandbox {
namespace {

bool isBank(const QString& id)
{
    const QList<Bank>& banks = ProfileService::banks();
    return std::any_of(banks.begin(), banks.end(), [&](const Bank& bank) { return bank.bankId == id; });
}

} // namespace

TransferService::TransferService(Sandbox& sandbox) : Service(sandbox)
{
    const QString page = sandbox.service<ConfigService>().pageUrl("fanpage");
    // The number after each record is the agent's region, which the list request filters by. It
    // stays on this side and is not part of the record sent.
    m_agents = {
        {{"501", "Golden Star", "StarAgent", "Phnom Penh", "0235550101", "012 555 101", "5001", page}, 1},
        {{"502", "", "LotusAgent", "Lotus Corner|Siem Reap", "0235550102", "012 555 102", "5002", page}, 2},
        {{"503", "", "RiverAgent", "Battambang", "0235550103", "012 555 103", "5003", page}, 3},
    };

    sandbox.game.onPlayer<TFB0_Request>("tfb", 0, std::bind_front(&TransferService::toPlayer, this));
    sandbox.game.onPlayer<DLI0_Request>("dli", 0, [this](const Call& call, Account&, const DLI0_Request& request) {
        QList<DLI0_Response> shown;
        // as_const keeps the loop from detaching the list, which would copy it if it were shared.
        for (const Agent& agent : std::as_const(m_agents)) {
            // Location 0 asks for the agents of every region.
            if (request.location == 0 || agent.region == request.location)
                shown.append(agent.record);
        }
        call.reply(shown);
    });
    sandbox.game.onPlayer<DLI1_Request>(
        "dli", 1, [this](const Call& call, Account& account, const DLI1_Request& request) {
            const Agent* agent = agentOf(request.daily_id);
            if (!agent)
                return call.fail(GameServer::refused, "There is no such agent");
            // Joining overwrites the earlier group, so a player belongs to one agent at a time.
            account.user.clan_name = agent->record.displayName;
            call.reply(DLI1_Response{formatText("You joined {0}'s group.", agent->record.displayName)});
            pushBalances(call, account);
        });
    sandbox.game.onPlayer<DLI2_Request>("dli", 2, std::bind_front(&TransferService::toAgent, this));
    sandbox.game.onPlayer<DLI3_Request>("dli", 3, std::bind_front(&TransferService::refund, this));
    sandbox.game.onPlayer<TRA12_Request>("tra", 12, std::bind_front(&TransferService::toPlayerByName, this));
    sandbox.game.onPlayer<DLI5_Request>(
        "dli", 5, [this](const Call& call, Account& account, const DLI5_Request& request) {
            // This request carries the agent's id as a number while the records hold text, so 501
            // is looked up as "501".
            const Agent* agent = agentOf(QString::number(request.daily_id));
            if (!agent || request.money <= 0 || request.phone.trimmed().isEmpty())
                return call.fail(GameServer::refused, "The order is not complete");
            // Only a line of text is kept. No balance changes when an order is placed, neither
            // here nor for the bank orders below.
            m_orders.append(formatText("{0} wants {1} from {2}: {3}", account.user.displayName, request.money,
                                       agent->record.displayName, request.info));
            call.reply(MessageResponse{
                formatText("{0} will call you back at {1}.", agent->record.displayName, request.phone)});
        });
    sandbox.game.onPlayer<DLI6_Request>(
        "dli", 6, [this](const Call& call, Account& account, const DLI6_Request& request) {
            if (!isBank(request.bankId) || request.money <= 0)
                return call.fail(GameServer::refused, "The order is not complete");
            m_orders.append(
                formatText("{0} pays {1} from {2}", account.user.displayName, request.money, request.bankId));
            call.reply(MessageResponse{"Your order is in: it is credited once the bank's payment arrives."});
        });
    sandbox.game.onPlayer<EmptyRequest>(
        "bnk", 0, [](const Call& call, Account&, const EmptyRequest&) { call.reply(ProfileService::banks()); });
    sandbox.game.onPlayer<BNK1_Request>("bnk", 1, std::bind_front(&TransferService::toBank, this));
}

// The pointer leads into m_agents and is good only while that list is left unchanged. Null means
// that no agent has the id.
TransferService::Agent* TransferService::agentOf(const QString& id)
{
    const auto agent =
        std::find_if(m_agents.begin(), m_agents.end(), [&](const Agent& a) { return a.record.daily_id == id; });
    return agent == m_agents.end() ? nullptr : &*agent;
}

// Sends exactly one refusal when it returns false and nothing when it returns true. It takes no
// money: the caller does that straight afterwards, while the balance checked here still holds.
bool TransferService::mayPay(const Call& call, Account& account, Money amount, const QString& otp, const QString& token)
{
    // Must stay in front of the balance check, which a negative amount would pass: taking away
    // -100 would add 100 to the sender.
    if (amount <= 0)
        call.fail(GameServer::refused, "The amount must be above 0");
    else if (!codesAreRight(sandbox, account, otp, token))
        call.fail(GameServer::refused, "The one-time code is wrong");
    else if (account.user.m < amount)
        call.fail(3, "You do not have that much to send");
    else
        return true;
    return false;
}

void TransferService::toPlayer(const Call& call, Account& account, const TFB0_Request& request)
{
    Account* receiver = otherPlayer(call, account, request.display_name);
    // The && stops at a missing receiver, for whom otherPlayer has already replied, so mayPay
    // cannot send a second refusal.
    if (receiver && mayPay(call, account, request.money, request.otp, request.token))
        pay(call, account, *receiver, request.money);
}

// The older form of the transfer, which carries no one-time code: only the sender's own Gem may go.
void TransferService::toPlayerByName(const Call& call, Account& account, const TRA12_Request& request)
{
    if (request.userId != account.user.userId)
        return call.fail(GameServer::refused, "You can only send your own Gem");
    Account* receiver = otherPlayer(call, account, request.displayName);
    if (!receiver)
        return;
    // pay checks neither the amount nor the balance, so both are tested here before it is called.
    if (request.money <= 0)
        return call.fail(GameServer::refused, "The amount must be above 0");
    if (account.user.m < request.money)
        return call.fail(3, "You do not have that much to send");
    pay(call, account, *receiver, request.money);
}

Account* TransferService::otherPlayer(const Call& call, const Account& account, const QString& displayName)
{
    Account* receiver = sandbox.accounts.byDisplayName(displayName);
    // Compares addresses to tell whether the name is the sender's own. Sending to oneself gets the
    // same refusal as an unknown name.
    if (receiver && receiver != &account)
        return receiver;
    call.fail(GameServer::refused, formatText("There is no other player named {0}", displayName));
    return nullptr;
}

// Expects a checked amount that the sender can cover. What one side loses the other gains, so the
// sum of the two balances does not change.
void TransferService::pay(const Call& call, Account& account, Account& receiver, Money amount)
{
    account.user.m -= amount;
    receiver.user.m += amount;
    call.reply(OkResponse{true});
    pushBalances(call, account);
    // The call belongs to the sender, so the receiver's new balance has to go out by way of the
    // ledger.
    sandbox.service<Ledger>().push(receiver);
}

// Gives a transfer to an agent back to its sender, once.
void TransferService::refund(const Call& call, Account& account, const DLI3_Request& request)
{
    // The id alone is not enough: the transfer must also have been made by this player, or one
    // could collect another's refund.
    const auto transfer = std::find_if(m_agentTransfers.begin(), m_agentTransfers.end(), [&](const AgentTransfer& t) {
        return t.id == request.tran_id && t.userId == account.user.userId;
    });
    if (transfer == m_agentTransfers.end() || transfer->isRefunded)
        return call.fail(GameServer::refused, "There is no such transfer to refund");
    // The refund does not depend on the agent: if he is no longer found, the sender still gets the
    // money back.
    if (Agent* agent = agentOf(transfer->agentId))
        agent->received -= transfer->money;
    // The record stays in the list with this mark, which is what refuses a second refund.
    transfer->isRefunded = true;
    account.user.m += transfer->money;
    call.reply(OkResponse{true});
    pushBalances(call, account);
}

void TransferService::toAgent(const Call& call, Account& account, const DLI2_Request& request)
{
    Agent* agent = agentOf(request.daily_id);
    // The name must belong to the id, so a request that mixes up two agents is refused before any
    // money moves.
    if (!agent || agent->record.displayName != request.display_name)
        return call.fail(GameServer::refused, "There is no such agent");
    if (!mayPay(call, account, request.money, request.otp, request.token))
        return;
    account.user.m -= request.money;
    agent->received += request.money;
    // The ids count up from the size of the list: T1, then T2. They stay unique only as long as no
    // transfer is removed, which is why a refund marks its entry instead of erasing it.
    m_agentTransfers.append(
        {"T" + QString::number(m_agentTransfers.size() + 1), account.user.userId, request.daily_id, request.money});
    call.reply(OkResponse{true});
    pushBalances(call, account);
}

void TransferService::toBank(const Call& call, Account& account, const BNK1_Request& request)
{
    // The bank must be one of the listed ones, but the account number and name are only tested for
    // being there.
    if (!isBank(request.bankId) || request.bankNumber.isEmpty() || request.bankAccountName.isEmpty())
        return call.fail(GameServer::refused, "The bank account is not complete");
    if (!mayPay(call, account, request.money, request.otp, request.token))
        return;
    // Taken from the balance at once, and no other account in the sandbox is credited.
    account.user.m -= request.money;
    // Shows the last three characters of the account number, or all of it when it is shorter.
    call.reply(BNK1_Response{formatText("{0} are on their way to the account ending in {1}.",
                                        StringClass::FormatFormMoney(request.money), request.bankNumber.right(3))});
    pushBalances(call, account);
}

} // namespace sandbox
