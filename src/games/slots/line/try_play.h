// The spins of trial play, shipped with the machines: made from the machines' own pay table for one coin a line on all
// twenty lines. Every entry may be drawn; together they pay back no more than they take, and none holds a jackpot, a
// bonus game or free spins, so trial play never touches the real purse.
#pragma once

#include "config/game_helper.h"
#include "network/slo.h"

// The whole list, as shipped; empty lists when it cannot be read.
const TryPlayData& tryPlayData();
// The list of the machine's family.
const QList<SLO1_Response>& tryPlayResponses(GameEnum game);
