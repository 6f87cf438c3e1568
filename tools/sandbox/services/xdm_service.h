// Service "xdm": mini Xoc Dia. Timed rounds of four fair coins and six doors, with bots that bet; every finished round
// goes to the play log, from which the history and the top lists are served.
#pragma once

#include "network/xdm.h"
#include "sandbox/services/mini_round_service.h"

namespace sandbox {

class XdmService : public MiniRoundService {
public:
    static inline const QString audience = "xdm";
    // What a door pays for each unit staked on it, besides the stake.
    static constexpr int rates[XDMDoor::count] = {1, 1, 15, 15, 3, 3};

    explicit XdmService(Sandbox& sandbox);

    QList<int> nextCoins; // faces 0 and 1 of the next result, if not empty

private:
    void describe(mini_round::State& state) const override;
    PlayedRound settle() override;
    void letBotBet() override;
    void tell(Connection& connection, const mini_round::OwnWins& wins, Money jackpot) const override;

    QList<int> m_history; // road values, oldest first
};

// The doors that four faces win, and the road's value of them.
QList<int> xdmWinningDoors(const QList<int>& faces);
int xdmRoadValue(const QList<int>& faces);

} // namespace sandbox
