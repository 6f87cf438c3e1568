// The server configuration document: fetching it, applying it, and the update that it may demand.
#pragma once

#include "config/http_config.h"
#include "engine/routine.h"

// Does nothing when the settings name the game server themselves. A failure is logged and changes nothing.
Routine GetServerConfig();

// The document's entry for this app, if it says that this version may not connect.
std::optional<HTTPAppConfig> forcedUpdate();
// Offers the update or the end of the app, for as long as the app runs.
void demandUpdate(const QString& url);
