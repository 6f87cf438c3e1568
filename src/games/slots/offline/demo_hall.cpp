/*
 * Registers the demo scene and, as it wakes, writes into its label why the portal stayed shut. The
 * verdict decides first; one that is neither a missing network nor a failed address lookup is told
 * apart by whether a global configuration was loaded.
 */
#include "games/slots/offline/demo_hall.h"

#include "config/app_settings.h"
#include "session/startup/gate.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

namespace {

QString reasonFor(Verdict verdict)
{
    if (verdict == Verdict::NoNetwork)
        return LanguageManager::LoadKey("DEMO_REASON_NO_NETWORK");
    if (verdict == Verdict::NoAddressLookup)
        return LanguageManager::LoadKey("DEMO_REASON_NO_LOOKUP");
    return appSettings().globalConfig.isEmpty() ? LanguageManager::LoadKey("DEMO_REASON_OFFLINE")
                                                : LanguageManager::LoadKey("DEMO_REASON_NO_CONFIGURATION");
}

} // namespace

void DemoHall::AwakeView()
{
    lblReason->setText(reasonFor(Gate::Instance().verdict()));
}

void registerDemoHall()
{
    SceneManager::add<DemoHall>(Gate::demoScene);
}
