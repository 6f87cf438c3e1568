// The social network's login, as the screens use it.
#pragma once

#include "engine/lifetime.h"

#include <QString>

namespace FBHelper {

// Closes a session that is open and logs in anew. onSuccess gets the access token, once the game server is connected
// again; a failure is shown as a notification.
void Login(OwnedCallback<QString> onSuccess);

} // namespace FBHelper
