// The player's money histories of the statistics web API: the ledger's balance changes, and the rounds played.
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

class AccountHistoryService : public Service {
public:
    explicit AccountHistoryService(Sandbox& sandbox);
};

} // namespace sandbox
