// The fruit machines: the two online machines as pages over the lobby, and the offline one of the demo hall.
#pragma once

void registerFruitMachines();
// The second machine. Its tile is the lobby's tenth, which the tile grid does not yet bring into view by scrolling,
// so it is not registered with the others.
void registerSecondFruitMachine();
