// Registers the account's screens: registration, the player's popup and its security settings, the new-password form.
#pragma once

// The screen of the new-password form; its argument is the current password, a QString, when it is known.
inline constexpr auto newPasswordScreen = "newPassword";

void registerAccountScreens();
