// Service "his": a player's past rounds and every bet of one round, from the play log.
#pragma once

#include "network/his.h"
#include "sandbox/sandbox.h"

namespace sandbox {

struct PlayedRound;

// The bets of one side of a two-sided round, each with the part of it that was given back.
QList<TXMBetSlot> betsOnSide(const PlayedRound& round, bool isFirstSide);

class HistoryService : public Service {
public:
    explicit HistoryService(Sandbox& sandbox);
};

} // namespace sandbox
