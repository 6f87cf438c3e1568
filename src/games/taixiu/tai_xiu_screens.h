// The popups that the Tai Xiu window opens through Screens, and the argument that each takes.
#pragma once

namespace TaiXiuScreen {

constexpr auto history = "taiXiuHistory";   // int, the money type
constexpr auto roundDetail = "taiXiuRound"; // RoundDetailRequest
constexpr auto graphs = "taiXiuGraphs";
constexpr auto jackpotWinners = "taiXiuJackpots";
constexpr auto streaks = "taiXiuStreaks"; // int: 0 the winning streaks, 1 the losing ones
constexpr auto share = "taiXiuShare";     // JPS1_Push

} // namespace TaiXiuScreen
