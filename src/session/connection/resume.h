// What a resumed or an ended session does to the player's record, the windows and the scene.
#pragma once

#include "network/lgi.h"

// Makes the reply's user, which must be there, the logged-in player, and lets the open windows enter their rooms again.
void restorePlayer(const SessionReconnectEntity& response);
// Ends everything that belongs to the player, and redraws the lobby if it is showing.
void forgetPlayer();

// Leaves a game scene that can enter its room again where it is; otherwise goes to the server's game, or to the lobby.
void returnToGame(const QString& gameId);
// Loads the lobby, or tells the lobby that is showing that the connection is new.
void returnToLobby();
