// Changes to the player's record ("inf" 2 to 7), other players ("usr"), and the list of countries.
#pragma once

#include "network/inf.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class ProfileService : public Service {
public:
    explicit ProfileService(Sandbox& sandbox);

    // The banks that a player may name, here and for cash-out.
    static const QList<Bank>& banks();

private:
    void addDirectory();
    void update(const Call& call, Account& account, const INF2_Request& request);
    void changePhone(const Call& call, Account& account, const INF6_Request& request);
    void confirmPhone(const Call& call, Account& account, const INF7_Request& request);
};

} // namespace sandbox
