#include "app/features.h"

#include "hub/launcher/mini_game_view.h"

void registerFeatures()
{
    MiniGameView::registerScreen();
}
