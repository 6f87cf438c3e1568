// Registers the screens of the chat, the histories and the rankings.
#pragma once

void registerPanels();
