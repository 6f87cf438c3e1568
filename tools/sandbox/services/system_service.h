// Service "sys": what the server tells every client unasked. Games go into and out of maintenance, and a text is shown.
// A developer sends them from the web side, with "system/maintenance?games=txm,pkm&message=...",
// "system/maintenance-end?games=txm" and "system/message?text=...".
#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

class SystemService : public Service {
public:
    static constexpr int maintenanceType = 10;
    static constexpr int maintenanceEndType = 11;
    static constexpr int messageType = 99;

    explicit SystemService(Sandbox& sandbox);

    // Clients that connect later hear of it in their key exchange.
    void beginMaintenance(const QStringList& gameIds, const QString& message = {});
    void endMaintenance(const QStringList& gameIds);
    void announce(const QString& message);
};

} // namespace sandbox
