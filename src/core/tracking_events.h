// Named analytics events, sent through the social network's SDK.
#pragma once

#include "core/money.h"
#include "engine/singleton.h"

class TrackingEvents : public Singleton<TrackingEvents> {
public:
    void Track(const QString& trackName, bool isOneTime = false);
    // The currency is the one that the price was paid in.
    void LogPurchase(Money price, const QString& currency = "USD");

private:
    QStringList keyTracking;
};
