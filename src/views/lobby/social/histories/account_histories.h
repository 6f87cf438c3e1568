// The player's money histories of the statistics web API: every change of a balance, and the account's movements.
#pragma once

#include "views/common/tables/web_list_popup.h"

namespace AccountHistories {

// Each change of the balance, with the balance after it.
WebBoard Transactions();
// Plays, top-ups, cash-outs and transfers, a tab each.
WebBoard Account();

} // namespace AccountHistories
