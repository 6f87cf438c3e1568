#include "session/session_feature.h"

#include "config/app_settings.h"
#include "hub/screens.h"
#include "session/developer/api_test_view.h"
#include "session/startup/loading_view.h"
#include "session/startup/splash_view.h"
#include "ui/scene_manager.h"

void registerSession()
{
    SceneManager::add<SplashView>("Splash");
    SceneManager::add<LoadingView>(LoadingView::sceneName);
    if (appSettings().debug)
        Screens::add<ApiTestView>("apiTest", [](ApiTestView& view, const std::any&) { view.setVisible(true); });
}
