// The popups that the Tu Linh page opens through Screens.
#pragma once

namespace TuLinhScreen {

constexpr auto stats = "tuLinhStats"; // no argument

} // namespace TuLinhScreen
