// Service "jps": announces the Tai Xiu jackpot, lets its winner share it once, and lists past winners.
#pragma once

#include "network/jps.h"
#include "sandbox/services/play_log.h"

namespace sandbox {

class TaiXiuJackpotService : public Service {
public:
    explicit TaiXiuJackpotService(Sandbox& sandbox);

private:
    void announce(const Play& winner, Money amount);
    void share(const Call& call, Account& account, const JPS11_Request& request);
    // The other players who are at the table; bots take the rest of the shares.
    QList<Connection*> receiversBeside(const QString& userId) const;

    QList<JPS3_Response> m_winners; // newest first
    std::optional<JPS1_Push> m_unshared;
};

} // namespace sandbox
