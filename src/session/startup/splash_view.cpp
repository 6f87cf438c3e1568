#include "session/startup/splash_view.h"

#include "config/server_configs.h"
#include "hub/top_manager.h"
#include "platform/settings_store.h"
#include "session/scene_loading.h"
#include "session/startup/gate.h"
#include "session/startup/loading_view.h"
#include "ui/bundles/load_asset_bundle.h"
#include "ui/language_manager.h"

#include <future>

namespace {

constexpr double demoDelay = 0.1;
constexpr double leastProgress = 0.05;

std::future<QImage> storedPicture;

QImage decode(const QByteArray& base64)
{
    return QImage::fromData(QByteArray::fromBase64(base64));
}

QByteArray storedBase64()
{
    return SettingsStore::Instance().text(TopManager::splashKey).toLatin1();
}

} // namespace

void SplashView::AwakeView()
{
    textVersion->setText(u'v' + serverConfigs().productVersion);
    showStoredPicture();
}

void SplashView::decodeStoredPicture()
{
    storedPicture = std::async(std::launch::async, decode, storedBase64());
}

void SplashView::showStoredPicture()
{
    const QImage picture = storedPicture.valid() ? storedPicture.get() : decode(storedBase64());
    if (picture.isNull())
        return;
    splashImage->setImage(picture);
    splashImage->setVisible(true);
    logo->setVisible(false);
}

Routine SplashView::decide()
{
    Gate& gate = Gate::Instance();
    co_await gate.run();
    switch (gate.verdict()) {
    case Verdict::Portal:
        co_await StartGame();
        break;
    case Verdict::NoNetwork:
    case Verdict::NoConfiguration:
    case Verdict::NoAddressLookup:
        co_await StartDemoGame();
        break;
    case Verdict::RegionRefused:
        turnAway(LanguageManager::LoadKey("STARTUP_REGION_REFUSED"));
        break;
    case Verdict::LookupFailed:
        turnAway("Can not connecting to server...");
        break;
    }
}

Routine SplashView::StartGame()
{
    // The loading scene comes next, with the art that a stored picture hides here: it is drawn meanwhile.
    for (const Picture* hidden : findChildren<Picture*>()) {
        if (!hidden->isVisible())
            hidden->drawAhead();
    }
    objLoading->setVisible(true);
    const bool hasManifest = co_await LoadAssetBundle::InitBundle();
    objLoading->setVisible(false);
    if (hasManifest)
        loadScene(SceneBase::lobbyBundle, LoadingView::sceneName, {this, &SplashView::DownloadingCallback});
    else
        offerDownloadRetry({this, [this] { start(StartGame()); }});
}

Routine SplashView::StartDemoGame()
{
    co_await seconds(demoDelay);
    loadScene(Gate::demoBundle, Gate::demoScene, {this, &SplashView::DownloadingCallback});
}

void SplashView::turnAway(const QString& reason)
{
    slider->setVisible(false);
    textProgress->setText(reason);
}

void SplashView::DownloadingCallback(int percent)
{
    slider->setValue(std::max(percent / 100.0, leastProgress));
    textProgress->setMarkup("<color=red>{0}%</color>", percent);
}
