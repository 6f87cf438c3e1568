// Service "vpp": VIP levels, and the exchange of points for the main currency.
#pragma once

#include "network/vpp.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class VipService : public Service {
public:
    explicit VipService(Sandbox& sandbox);

private:
    VPP0_Response statusOf(const User& user) const;
    void exchange(const Call& call, Account& account, const VPP1_Request& request);

    QHash<QString, int> m_exchanged; // points, by user id
};

} // namespace sandbox
