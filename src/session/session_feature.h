// Registers the start-up scenes, and the developer's request page when the settings allow it.
#pragma once

void registerSession();
