// The scene that shows while the client fetches its configuration, connects and exchanges keys.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "platform/social_network.h"
#include "session/scene_base.h"

class LoadingView : public SceneBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString sceneName = "Loading";

    // The session is ready: slide away and go to that scene. The latest call decides.
    void OnCompleteKeyStep(const QString& nextBundle, const QString& nextScene);
    void Hide(Action callback) override;

protected:
    void AwakeView() override;
    void StartView() override;
    void onFrame(double) override;

private:
    Routine buildAhead(QString scene);
    void requestDeepLink();
    void DeepLinkCallback(const SocialNetwork::Result& result);
    void SliderValueChange();

    Ref<> logo{this, "logo"};
    Ref<> progress{this, "progress"};
    Ref<ProgressBar> slider{this, "progressBar"};
    Ref<Label> txtProcessPercent{this, "progressText"};
    Ref<Label> textVersion{this, "version"};
    RoutineHandle buildingAhead;
};
