// Makes the room pickers known by name.
#pragma once

void registerRoomScreens();
