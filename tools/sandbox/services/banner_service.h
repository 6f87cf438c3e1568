// The lobby's event banners of the statistics web API, and their pictures, drawn here.
#pragma once

#include "network/evn.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class BannerService : public Service {
public:
    static constexpr auto path = "stat/user-statistic/event/lobby-banner";

    explicit BannerService(Sandbox& sandbox);

    struct Banner {
        EventEntity event;
        QString emoji;
        QColor color;
    };
    // A test may change them before the lobby asks.
    QList<Banner> banners;

private:
    static QByteArray draw(const Banner& banner);
    bool isKnownToken(const QString& token);
};

} // namespace sandbox
