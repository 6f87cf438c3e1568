/*
 * Sets up the ad service on construction, then polls for a rewarded video whenever one is asked
 * for and allowed.
 */
#include "ui/ads_manager.h"

#include "config/app_settings.h"
#include "platform/platform.h"

AdsManager::AdsManager()
{
    platform().ads->initialize(appSettings().videoAndroidId);
}

void AdsManager::ShowAds()
{
    qInfo("ShowAds: %s", CanShowAds ? "True" : "False");
    if (!CanShowAds)
        return;
    m_waiting.stopAll();
    m_waiting.start(ShowBannerWhenReady());
}

Routine AdsManager::ShowBannerWhenReady()
{
    constexpr double pollSeconds = 0.5;
    while (!platform().ads->isReady(rewardedVideo))
        co_await seconds(pollSeconds);
    // The result is dropped, so callers do not hear how the video ended.
    platform().ads->show(rewardedVideo, [](Ads::Result) {});
}
