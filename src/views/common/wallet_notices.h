// What the wallet tells the rest of the portal through BroadcastManager, and what it hears from it.
#pragma once

#include "core/money.h"

#include <QString>

// A top-up that the server has credited, whatever its channel.
struct TopUpCredited {
    Money amount{};
    QString channel; // "card", "sms", "store", "wallet", "bank", "agent"
};

// The phone's composer took a top-up SMS; the credit follows when the server has it.
struct SmsTopUpHandedOver {
    QString number;
};

// The daily missions are out of date and should be asked for again, such as after a quick top-up.
struct DailyMissionsStale {};
