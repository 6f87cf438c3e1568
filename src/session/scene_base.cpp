#include "session/scene_base.h"

#include "hub/top_manager.h"
#include "session/scene_loading.h"
#include "ui/scene_manager.h"

void SceneBase::SwitchScene(const QString& sceneName)
{
    SceneBase::SwitchScene(lobbyBundle, sceneName);
}

void SceneBase::SwitchScene(const QString& bundle, const QString& sceneName)
{
    sceneBundle = bundle;
    currentLoadingScene = sceneName;
    // The way out of a scene takes a moment, in which the next one compiles.
    SceneManager::prepare(sceneName);
}

void SceneBase::StartLoadScene()
{
    loadScene(sceneBundle.isEmpty() ? "scene_" + currentLoadingScene.toLower() : sceneBundle, currentLoadingScene);
}

void SceneBase::StartView()
{
    if (TopManager::existing())
        TopManager::ShowSceneCover(false);
}
