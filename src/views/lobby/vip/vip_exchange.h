// The arithmetic of exchanging VIP points for the main currency, apart from the page that shows it.
#pragma once

#include "core/money.h"
#include "network/vpp.h"

#include <optional>

namespace VipExchange {

// The points typed, read as a whole number without blanks; nothing when it is not one.
std::optional<int> pointsOf(const QString& text);
// What the points bring at the player's level, in 64 bits; 0 when the level has no rate.
Money moneyFor(const VPP0_Response& status, int points);

} // namespace VipExchange
