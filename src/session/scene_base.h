// The root view of every scene of the portal.
#pragma once

#include "controllers/api/png.h"
#include "ui/view_base.h"

class SceneBase : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString lobbyBundle = "scene_lobby";
    static inline const QString lobbyScene = "Lobby";

    // These note where to go next, and StartLoadScene goes there. An empty bundle means "scene_<name>".
    void SwitchScene(const QString& sceneName);
    virtual void SwitchScene(const QString& bundle, const QString& sceneName);
    void StartLoadScene();

    // The session has been resumed on a new connection, and this scene stays: a game enters its room again, the lobby
    // follows again what it shows.
    virtual void OnReconnect() {}

protected:
    // From here on the scene answers the server's ping pushes.
    void AwakeView() override { pushPingApi.emplace(this); }
    // Lifts the scene cover.
    void StartView() override;

private:
    std::optional<PushPingApi> pushPingApi;
    QString currentLoadingScene;
    QString sceneBundle;
};
