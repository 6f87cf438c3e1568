// Shows a rewarded video as soon as the device has one ready.
#pragma once

#include "engine/routine.h"
#include "engine/singleton.h"

class AdsManager : public Singleton<AdsManager> {
public:
    static inline const QString rewardedVideo = QStringLiteral("rewardedVideo");

    AdsManager();

    void SetCanShowAds(bool canShowAds) { CanShowAds = canShowAds; }
    // Asking again while it waits does not add a second video.
    void ShowAds();

private:
    Routine ShowBannerWhenReady();

    bool CanShowAds = true;
    RoutineScope m_waiting;
};
