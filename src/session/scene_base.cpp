#include "session/scene_base.h"

#include "hub/top_manager.h"
#include "session/scene_loading.h"

void SceneBase::SwitchScene(const QString& sceneName)
{
    SceneBase::SwitchScene(lobbyBundle, sceneName);
}

void SceneBase::SwitchScene(const QString& bundle, const QString& sceneName)
{
    sceneBundle = bundle;
    currentLoadingScene = sceneName;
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
