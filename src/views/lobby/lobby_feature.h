// Registers the scene "Lobby", in the layout that the setting `lobby` picks, and its screens.
#pragma once

void registerLobby();
