// Registers the fish game: its scene "BanCa", its lobby tile and its popups.
#pragma once

void registerFish();
