// Service "cas": the main currency cashed out into phone cards, each proven by a one-time code, one every so often.
#pragma once

#include "network/cas.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class CashOutService : public Service {
public:
    // Between two cash-outs of a player.
    static constexpr int waitSeconds = 120;

    explicit CashOutService(Sandbox& sandbox);

    // Seconds until the player may cash out again.
    int remainingTime(const Account& account) const;

private:
    void confirm(const Call& call, Account& account, const CashOutConfirmRequest& request);
    QList<IAPCard> cardsOnOffer() const;

    QHash<QString, QList<CashOutHistory>> m_history; // by user id, the newest first
    QHash<QString, qint64> m_last;                   // the sandbox's Unix time of each player's last cash-out
};

} // namespace sandbox
