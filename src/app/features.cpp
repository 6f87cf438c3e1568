#include "app/features.h"

#include "games/slots/offline/demo_hall.h"
#include "hub/launcher/mini_game_view.h"
#include "session/session_feature.h"

void registerFeatures()
{
    registerSession();
    registerDemoHall();
    MiniGameView::registerScreen();
}
