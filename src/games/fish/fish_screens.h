// The names of the fish game's popups, as the screens' registry knows them.
#pragma once

namespace FishScreen {
constexpr auto history = "fishHistory";
constexpr auto honours = "fishHonours";
constexpr auto paytable = "fishPaytable";
} // namespace FishScreen
