// What is drawn over what, from the bottom up. Only the scene is replaced at a scene change.
#pragma once

#include "engine/stage.h"

enum class Layer { Services, Scene, MainGames, MiniGames, Launcher, Popups, Overlays, SceneCover, Dialogs, Debug };

inline QQuickItem* layerItem(Layer layer)
{
    return Stage::Instance().layer(int(layer));
}
