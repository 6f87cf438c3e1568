// Service "hev": each player's golden pig. A new player finds one waiting; offerEvery() fills an empty pig on a timed
// step and tells the player's clients.
#pragma once

#include "network/hev.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class GoldenPigService : public Service {
public:
    struct Pig {
        Money gift{};
        int cost{};
        qint64 endsAt{}; // Unix seconds
    };

    explicit GoldenPigService(Sandbox& sandbox);

    // A pig that is empty or over is filled again every so many seconds, with a push.
    void offerEvery(double seconds);
    Pig& pigOf(const Account& account);

private:
    void smash(const Call& call, Account& account);
    void refill();

    QHash<QString, Pig> m_pigs;
};

} // namespace sandbox
