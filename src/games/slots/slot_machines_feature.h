// Registers the online slot machines: the line machines and the 3-reel windows, with their tiles.
#pragma once

void registerSlotMachines();
