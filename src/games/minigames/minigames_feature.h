// Registers the mini games: their windows, pages and scenes, and the screens that the lobby opens for them.
#pragma once

void registerMiniGames();
