// The label of the lobby's cash-in button: what a top-up buys for this player.
#pragma once

#include <QString>

namespace CashInView {

// "NẠP VISA" for a player whose flags turn the store off, otherwise "NẠP" and the main currency's name.
QString cashInText();

} // namespace CashInView
