// The popups that the Bau Tom scene opens through Screens.
#pragma once

namespace BauTomScreen {

constexpr auto history = "bauTomHistory"; // the player's money history; no argument

} // namespace BauTomScreen
