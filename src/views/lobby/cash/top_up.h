// What a credited top-up does to the player, whichever screen sent it: the balances, VIP rank and level, the message.
#pragma once

#include "network/tra.h"

namespace TopUp {

// "Nạp thành công, đại gia được nhận 100.000 Gem và được tặng 5.000 Gom"
QString message(const TRA_Response& reply, const QString& gold, const QString& silver);
// Sets the logged-in player's balances, rank and level, shows the message and tells the rest of the portal.
void apply(const TRA_Response& reply, const QString& channel);

} // namespace TopUp
