/*
 * Each tracked name is written to the log, but a one-time name already in the list, which lives in
 * memory, is not sent again.
 */
#include "core/tracking_events.h"

#include "platform/platform.h"

void TrackingEvents::Track(const QString& trackName, bool isOneTime)
{
    qInfo().noquote() << "FB Track Name: " + trackName;
    if (isOneTime) {
        if (keyTracking.contains(trackName))
            return;
        keyTracking.append(trackName);
    }
    platform().social->logAppEvent(trackName, 1, {});
}

void TrackingEvents::LogPurchase(Money price, const QString& currency)
{
    platform().social->logPurchase(price, currency);
}
