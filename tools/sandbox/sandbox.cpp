/*
 * Builds the sandbox from a seed, adds its services once its other members exist, and gives the
 * settings as addresses on its own web server.
 */
#include "sandbox/sandbox.h"

namespace sandbox {

Sandbox::Sandbox(quint32 seed) : random(seed)
{
    addServices(*this);
}

QJsonObject Sandbox::clientSettings() const
{
    return {
        {"globalConfig", web.url("global.json")}, {"urlConfig", web.url("config.json")},
        {"AssetBundleUrl", web.url("bundles/")},  {"ipLookupUrl", web.url("ip")},
        {"geoServiceUrl", web.url("geo")},        {"geoPageUrl", web.url("geo")},
    };
}

} // namespace sandbox
