// Makes the two display-name popups known to the hub.
#pragma once

#include "hub/screen_names.h"
#include "hub/screens.h"
#include "views/lobby/login/login_update_display_name.h"
#include "views/lobby/login/update_display_name_view.h"

inline void registerDisplayNameScreens()
{
    Screens::add<LoginUpdateDisplayName>(ScreenName::displayName, [](auto& view, const std::any& onSaved) {
        view.ShowDialog(argumentOr<OwnedCallback<>>(onSaved));
    });
    Screens::add<UpdateDisplayNameView>(ScreenName::displayNamePrompt, [](auto& view, const std::any&) {
        if (!view.isVisible())
            view.ShowDialog();
    });
}
