// Service "spn": the lucky wheel. Each wheel's sector is drawn by the weights of its prize table; the big wheel's
// jackpot sector pays the pot. A player has free turns of their own, which the smallest wheel gives out.
#pragma once

#include "network/spn.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class LuckyWheelService : public Service {
public:
    static inline const QString audience = "spn";
    static constexpr int roomId = 71;
    static constexpr Money bet = 5000;
    static constexpr int freeTurnsAtFirst = 1;

    struct Sector {
        VQMMItem item; // without its index
        int weight = 1;
        bool isJackpot = false;
        int freeTurns = 0;
    };
    // As the wheels are drawn, sector by sector.
    static const QList<QList<Sector>>& wheels();

    explicit LuckyWheelService(Sandbox& sandbox);

    // A test may fix the next sectors, wheel by wheel.
    QList<int> nextSectors;
    QHash<QString, int> freeTurns; // by user id

private:
    void enter(const Call& call);
    void spin(const Call& call, Account& account, const SPN3_Request& request);
    int draw(const QList<Sector>& wheel);
    int freeTurnsOf(const Account& account) { return freeTurns.value(account.user.userId, freeTurnsAtFirst); }

    qint64 m_round = 52'000;
};

} // namespace sandbox
