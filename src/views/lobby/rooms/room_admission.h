// Whether a player has enough money to sit down at a table.
#pragma once

#include "engine/lifetime.h"
#include "network/rol.h"

// What is missing from `multiple` times the stake; 0 admits. A product beyond 64 bits counts as the largest amount.
Money shortfallToEnter(Money balance, Money stake, int multiple);

// Has the lobby leave for a Xoc Dia table, or names what is missing; the callback runs if the player will top up.
void enterXocDiaRoom(RoomByBet room, OwnedCallback<> onTopUp);
