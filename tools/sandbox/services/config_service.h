// The two configuration documents, and the outside services that tell a device's address and country.
#pragma once

#include "config/global_config.h"
#include "config/http_config.h"
#include "sandbox/sandbox.h"

namespace sandbox {

// A test changes the members before the client asks.
class ConfigService : public Service {
public:
    explicit ConfigService(Sandbox& sandbox);

    GConfig global{.alc = {"kh", "vn"}, .verifyLC = "service", .videoAdsEarn = 1000};
    // The addresses of the sandbox's own servers, and its pages for links left empty, are filled in when it is served.
    HTTPConfig document;
    QString address = "203.0.113.7";
    QString country = "VN";

    // A page of the sandbox's web side, which links point to in place of the portal's.
    QString pageUrl(const QString& name) const;

private:
    HTTPConfig servedDocument() const;
};

} // namespace sandbox
