// The player's past rounds of one game, from the statistics web API. A game shows its own with
//
//     Screens::open(ScreenName::gameHistory, HistoryBoards::GameHistory(GameEnum::XDM, columns));
#pragma once

#include "views/common/tables/web_list_popup.h"

namespace HistoryBoards {

// Round, time, result, bet and win, for a game that draws none of them in a way of its own.
Columns<QJsonValue> plainColumns();
WebBoard GameHistory(GameEnum game, const Columns<QJsonValue>& rowColumns = plainColumns());

WebBoard SLOGameHistory(GameKey machine);
WebBoard MiniGameHistory(GameKey game);

} // namespace HistoryBoards
