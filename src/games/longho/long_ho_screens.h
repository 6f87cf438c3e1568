// The popups that the Long Ho window opens through Screens, and the argument that each takes.
#pragma once

namespace LongHoScreen {

constexpr auto history = "longHoHistory";   // int, the money type
constexpr auto roundDetail = "longHoRound"; // RoundDetailRequest

} // namespace LongHoScreen
