// The fruit machines: the two online machines as pages over the lobby, and the offline one of the demo hall.
#pragma once

void registerFruitMachines();
