#include "session/startup/loading_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/log_manager.h"
#include "core/tracking_events.h"
#include "engine/clock.h"
#include "hub/top_manager.h"
#include "platform/platform.h"
#include "session/connection/campaign.h"
#include "session/network_processor.h"
#include "ui/effect_configs.h"
#include "ui/scene_manager.h"
#include "ui/sound/audio_manager.h"

namespace {

constexpr double deepLinkWait = 3;
constexpr double offScreen = 1000;

// How many of the steps to a live session are done.
double sessionProgress()
{
    const NetWorkState state = NetworkProcessor::state();
    const bool steps[] = {true, // the scene's own bundle
                          clientConfigs().LoadedUTMFacebook, state != NetWorkState::STOP,
                          state == NetWorkState::CONNECTED};
    return double(std::ranges::count(steps, true)) / std::size(steps);
}

} // namespace

void LoadingView::OnCompleteKeyStep(const QString& nextBundle, const QString& nextScene)
{
    LogManager::LogNormal("Send key success");
    SwitchScene(nextBundle, nextScene);
    tween::killAll(logo);
    tween::killAll(progress);
    Hide([this] { StartLoadScene(); });
    buildingAhead.stop();
    buildingAhead = start(buildAhead(nextScene));
}

// Before it slides away the scene holds still for a moment, in which the next scene's tree is built out of sight once
// its layout has compiled: the next scene then shows as the slide ends. Never in the slide, which would lose frames.
Routine LoadingView::buildAhead(QString scene)
{
    const double end = Clock::Instance().time() + EffectConfigs::LoadSceneDelay - Clock::frameSeconds;
    while (!SceneManager::buildAhead(scene) && Clock::Instance().time() < end)
        co_await nextFrame();
}

// The backdrop stays until the next scene replaces it, which may take a download.
void LoadingView::Hide(Action callback)
{
    constexpr double time = EffectConfigs::TransformViewDuration;
    moveY(logo, offScreen, time, EffectConfigs::LoadSceneDelay, {});
    moveY(progress, -offScreen, time, EffectConfigs::LoadSceneDelay, std::move(callback));
}

void LoadingView::AwakeView()
{
    SceneBase::AwakeView();
    NetworkProcessor::Instance();
    TopManager::Instance();
    connect(slider, &ProgressBar::valueChanged, this, &LoadingView::SliderValueChange);
    slider->setValue(sessionProgress());
    enableFrames();

    after(deepLinkWait, [] { clientConfigs().LoadedUTMFacebook = true; });
    SocialNetwork& social = *platform().social;
    if (social.isInitialized()) {
        requestDeepLink();
        return;
    }
    social.initialize(OwnedCallback<SocialNetwork::Result>(this, [this](const SocialNetwork::Result& result) {
        if (result.ok)
            requestDeepLink();
        else
            DeepLinkCallback(result); // no link can come, so there is nothing to wait for
    }));
}

void LoadingView::StartView()
{
    SceneBase::StartView();
    textVersion->setText("Version: " + serverConfigs().productVersion);
    AudioManager::EnableSound(AudioManager::isSoundOn());
    platform().device->keepScreenAwake();
}

void LoadingView::onFrame(double)
{
    slider->setValue(sessionProgress());
}

void LoadingView::requestDeepLink()
{
    TrackingEvents::Instance().Track("App Loading");
    platform().social->activateApp();
    platform().social->fetchDeferredAppLink(OwnedCallback<SocialNetwork::Result>(this, &LoadingView::DeepLinkCallback));
}

void LoadingView::DeepLinkCallback(const SocialNetwork::Result& result)
{
    if (clientConfigs().LoadedUTMFacebook)
        return;
    LogManager::LogNormal("Deferred link: " + (result.ok ? result.value : result.error));
    acceptDeferredLink(result.value);
    clientConfigs().LoadedUTMFacebook = true;
}

void LoadingView::SliderValueChange()
{
    txtProcessPercent->setMarkup("Loading... <color=yellow>{0}%</color>", int(slider->value() * 100));
}
