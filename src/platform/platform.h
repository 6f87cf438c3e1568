// The device services of this run, and the app's life on the device.
#pragma once

#include "engine/event.h"
#include "engine/singleton.h"
#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/native_billing.h"
#include "platform/protected_storage.h"
#include "platform/social_network.h"
#include "platform/store.h"

// Whoever starts the client may replace any of them.
struct PlatformServices {
    std::shared_ptr<ProtectedStorage> secrets = std::make_shared<ProtectedStorage>();
    std::shared_ptr<Device> device = std::make_shared<Device>();
    std::shared_ptr<SocialNetwork> social = std::make_shared<SocialNetwork>();
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<NativeBilling> billing = std::make_shared<NativeBilling>();
    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
    std::shared_ptr<Audio> audio = std::make_shared<Audio>();
};

struct Platform : PlatformServices, Singleton<Platform> {
    Event<bool> onPause; // true when the app is paused, false when it is resumed
    Event<> onQuit;
};

inline Platform& platform()
{
    return Platform::Instance();
}
