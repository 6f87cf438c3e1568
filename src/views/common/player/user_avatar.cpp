/*
 * Sets the picture's address on activation and at each avatar broadcast; an inactive node skips
 * the broadcast and catches up in onActivated.
 */
#include "views/common/player/user_avatar.h"

#include "config/client_configs.h"
#include "core/broadcast.h"

void UserAvatar::onCreated()
{
    Broadcast::RegisterUpdateAvatar(this, &UserAvatar::UpdateAvatar);
}

void UserAvatar::UpdateAvatar()
{
    if (const std::optional<User>& user = clientConfigs().User; user && isActive())
        avatar->setAddress(user->avatar);
}
