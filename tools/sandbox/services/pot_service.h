// Service "hux": the jackpot pots. They grow by what the games' services pay in, and are pushed when they have changed.
#pragma once

#include "network/hux.h"
#include "network/not.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class PotService : public Service {
public:
    static constexpr double pushInterval = 2;

    explicit PotService(Sandbox& sandbox);

    // A game's pots, by its service code in either case. Whoever asks is taken to change them.
    SLOPot_Response& change(const QString& gameId, int subGameId = 0);

    // Adds the winner to the list of recent jackpots and tells every client, as the feed hears it.
    void announceJackpot(const QString& displayName, const QString& gameName, Money amount);

    // Newest first.
    QList<HUX50_Response> winners;

private:
    SLOPot_Response find(const QString& gameId, const QString& subGameId) const;

    QList<SLOPot_Response> m_pots;
    bool m_hasChanged = false;
};

} // namespace sandbox
