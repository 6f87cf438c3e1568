// Services "ofr" and "nru": special offers renewed every midnight, UTC, and the quests of a new player. Each is
// claimed once, when what it asks has been done.
#pragma once

#include "network/ofr.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class OfferService : public Service {
public:
    explicit OfferService(Sandbox& sandbox);

    QList<OFR0_Response> specialOffersOf(const Account& account) const;
    QList<OFR0_Response> questsOf(const Account& account) const;

private:
    int secondsToMidnight() const;
    int roundsOf(const Account& account) const;
    void claim(const Call& call, Account& account, const QList<OFR0_Response>& rows, int offerId);

    QHash<QString, QSet<int>> m_received; // offer ids by user id
};

} // namespace sandbox
