// The spins of trial play: made once from the machine's own pay table, for one coin a line on all twenty lines. Every
// entry may be drawn; together they pay back no more than they take, and none holds a jackpot, a bonus game or free
// spins, so trial play never touches the real purse.
#pragma once

#include "network/slo.h"

QList<SLO1_Response> trialSpins(const QString& code);
