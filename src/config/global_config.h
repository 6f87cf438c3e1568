// The global start-up configuration that the gate fetches.
#pragma once

#include "core/json.h"

// A store pack of the demo hall.
struct IAPGlobal {
    QString id;
    QString price;
    int gold{};
};
BOOST_DESCRIBE_STRUCT(IAPGlobal, (), (id, price, gold))

struct GConfig {
    QList<QString> alc; // the countries in which the portal is offered, in lower case
    QString videoAppleId;
    QString videoAndroidId;
    QString verifyLC; // empty: no country check; "geo": by the web page; anything else: by the JSON service
    int videoAdsEarn{};
    QList<IAPGlobal> iaps;
};
BOOST_DESCRIBE_STRUCT(GConfig, (), (alc, videoAppleId, videoAndroidId, verifyLC, videoAdsEarn, iaps))
