// Service "top": the richest players, and each game's winners and jackpots from the play log.
#pragma once

#include "network/top.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class RankingService : public Service {
public:
    explicit RankingService(Sandbox& sandbox);

private:
    QList<TopPlayerResponse> richest() const;
};

} // namespace sandbox
