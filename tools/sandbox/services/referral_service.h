// Service "ifc": a player names, once, the player who invited them, who then gets a bonus; the web lists each
// player's invitees.
#pragma once

#include "network/ifc.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class ReferralService : public Service {
public:
    static constexpr Money bonus = 10'000;

    explicit ReferralService(Sandbox& sandbox);

private:
    struct Referral {
        QString referrerId;
        QString displayName; // of the invitee
        qint64 time{};
    };

    void name(const Call& call, Account& account, const IFC0_Request& request);

    QHash<QString, Referral> m_referrals; // by the invitee's user id
};

} // namespace sandbox
