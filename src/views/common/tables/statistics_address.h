// Addresses of the statistics web API. They carry the player's token, so none is ever logged.
#pragma once

#include "hub/games.h"

// The digest of the token prefix and the logged-in player's id.
QString webToken();

// The pattern is a path followed by "{token}" and any of "{user_id}", "{game_id}", "{sub}", "{subgameid}" and
// "{page}". Each becomes the query parameter of that name.
QString statisticsAddress(const QString& pattern, GameKey game = {}, int page = 0);
