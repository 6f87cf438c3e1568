// The rankings and honour boards of the statistics web API.
#pragma once

#include "views/common/tables/web_list_popup.h"

namespace RankingBoards {

constexpr int honourTab = 0;
constexpr int jackpotTab = 1;

// A game's honoured wins and its jackpots.
WebBoard TopHonorJackpot(GameKey game);
// Mini Xoc Dia's honoured wins and its event ranking.
WebBoard TopHonorXDM();
// Tu Linh's honoured wins, jackpots and event ranking.
WebBoard Top3C();
// The three titles of mini Xoc Dia.
WebBoard TopTDN();
// The rich-players event.
WebBoard DaiPhu();
// Tai Xiu's top winners, its longest winning and losing streaks of the day, and its event ranking.
WebBoard TopTX();
// The fish game's honoured wins and its jackpots.
WebBoard TopFish();
// Bau Cua's honoured wins, jackpots and event ranking.
WebBoard TopBauCua();

namespace TopTXTab {
constexpr int winners = 0;
constexpr int winningStreaks = 1;
constexpr int losingStreaks = 2;
constexpr int event = 3;
} // namespace TopTXTab

// The rich-players board keeps its leaders' points secret: "*****000".
QString maskedPoints(QString points);

} // namespace RankingBoards
