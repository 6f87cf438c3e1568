#include "session/session_feature.h"

#include "config/app_settings.h"
#include "engine/stage.h"
#include "hub/screens.h"
#include "session/developer/api_test_view.h"
#include "session/startup/loading_view.h"
#include "session/startup/splash_view.h"
#include "ui/scene_manager.h"

#include <QQuickWindow>
#include <QShortcut>

namespace {

void registerDeveloperPage()
{
    const QString name = "apiTest";
    Screens::add<ApiTestView>(name, [](ApiTestView& view, const std::any&) { view.ShowPage(); });
    new QShortcut(Qt::Key_F12, &Stage::Instance().window(), [name] { Screens::open(name); });
}

} // namespace

void registerSession()
{
    SceneManager::add<SplashView>("Splash");
    SceneManager::add<LoadingView>(LoadingView::sceneName);
    if (appSettings().debug)
        registerDeveloperPage();
}
