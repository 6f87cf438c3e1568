// What is drawn over what, from the bottom up. Only the scene is replaced at a scene change.
//
// Whatever a tap opens lies in one stack on the layer Front (see front_stack.h), so that the last one opened is on top
// whatever it is: a scene's popup, a shared popup, a floating window, a game page or the launcher. Above it stay the
// overlays, the scene change's cover, the dialogs and the loading indicator.
#pragma once

#include "engine/stage.h"

enum class Layer { Services, Scene, SceneDim, Front, Overlays, SceneCover, Dialogs, Debug };

inline QQuickItem* layerItem(Layer layer)
{
    return Stage::Instance().layer(int(layer));
}
