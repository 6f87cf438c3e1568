// Services "tfb", "dli" and "bnk": the main currency sent to players and agents, agents' groups and orders, and
// cash-out to a bank account. Each change of a balance is pushed to whoever it concerns.
#pragma once

#include "network/bnk.h"
#include "network/dli.h"
#include "network/tfb.h"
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

private:
    void toPlayer(const Call& call, Account& account, const TFB0_Request& request);
    void toAgent(const Call& call, Account& account, const DLI2_Request& request);
    void toBank(const Call& call, Account& account, const BNK1_Request& request);
    // Refuses what cannot be paid; true when the amount may go.
    bool mayPay(const Call& call, Account& account, Money amount, const QString& otp, const QString& token);
    Agent* agentOf(const QString& id);

    QList<Agent> m_agents;
    QStringList m_orders;
};

} // namespace sandbox
