// Service "his": a player's past rounds and every bet of one round, from the play log.
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

class HistoryService : public Service {
public:
    explicit HistoryService(Sandbox& sandbox);
};

} // namespace sandbox
