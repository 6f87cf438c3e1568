// Services "tfb", "dli", "bnk" and the transfer of "tra": the main currency sent to players and agents, agents' groups
// and orders, and cash-out to a bank account. Each change of a balance is pushed to whoever it concerns.
#pragma once

#include "network/bnk.h"
#include "network/dli.h"
#include "network/tfb.h"
#include "network/tra.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class TransferService : public Service {
public:
    struct Agent {
        DLI0_Response record;
        int region{};
        Money received{};
    };

    explicit TransferService(Sandbox& sandbox);

    const QList<Agent>& agents() const { return m_agents; }
    // What the orders said, oldest first.
    const QStringList& orders() const { return m_orders; }
    // A transfer to an agent, which its sender may have refunded by its id.
    struct AgentTransfer {
        QString id;
        QString userId;
        QString agentId;
        Money money{};
        bool isRefunded = false;
    };
    const QList<AgentTransfer>& agentTransfers() const { return m_agentTransfers; }

private:
    void toPlayer(const Call& call, Account& account, const TFB0_Request& request);
    void toAgent(const Call& call, Account& account, const DLI2_Request& request);
    void toPlayerByName(const Call& call, Account& account, const TRA12_Request& request);
    void refund(const Call& call, Account& account, const DLI3_Request& request);
    void toBank(const Call& call, Account& account, const BNK1_Request& request);
    // Refuses what cannot be paid; true when the amount may go.
    bool mayPay(const Call& call, Account& account, Money amount, const QString& otp, const QString& token);
    Agent* agentOf(const QString& id);
    // The player by that name when it is not the sender; refuses the call otherwise.
    Account* otherPlayer(const Call& call, const Account& account, const QString& displayName);
    void pay(const Call& call, Account& account, Account& receiver, Money amount);

    QList<Agent> m_agents;
    QStringList m_orders;
    QList<AgentTransfer> m_agentTransfers;
};

} // namespace sandbox
