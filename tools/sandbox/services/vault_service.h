// Service "kst": the vault, which keeps a part of the main currency apart; its history is served by the statistics API.
#pragma once

#include "network/kst.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class VaultService : public Service {
public:
    explicit VaultService(Sandbox& sandbox);

    Money held(const Account& account) const { return m_held.value(account.user.userId); }

private:
    void deposit(const Call& call, Account& account, const KST1_Request& request);
    void withdraw(const Call& call, Account& account, const KST2_Request& request);
    void record(const Account& account, const QString& service, Money amount);

    QHash<QString, Money> m_held;                        // by user id
    QHash<QString, QList<VaultHistoryEntity>> m_history; // by user id, the newest first
};

} // namespace sandbox
