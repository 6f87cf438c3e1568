// Service "xdm": mini Xoc Dia. Timed rounds of four fair coins and six doors, with bots that bet; every finished round
// goes to the play log, from which the history and the top lists are served.
#pragma once

#include "network/xdm.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class XdmService : public Service {
public:
    static inline const QString audience = "xdm";
    // What a door pays for each unit staked on it, besides the stake.
    static constexpr int rates[XDMDoor::count] = {1, 1, 15, 15, 3, 3};

    explicit XdmService(Sandbox& sandbox);

    // A test may change these; they count from the next phase.
    struct {
        double bet = 20;
        double afterResult = 15;
    } seconds;
    bool botsPlay = true;
    QList<int> nextCoins; // faces 0 and 1 of the next result, if not empty

    bool isBetting() const { return m_isBetting; }
    QString roundId() const { return QString::number(m_round); }

private:
    struct Stake {
        Account* account; // null for a bot
        int door;
        Money amount;
    };

    void startRound();
    void finishRound();
    XDM8Response state(const Account* account) const;
    QString cells(const Account* account = nullptr) const;
    QString counts() const;
    QString history() const;
    void bet(const Call& call, Account& account, const XDM5BetRequest& request);
    void letBotBet();

    QList<Stake> m_stakes;
    QList<int> m_history; // road values, oldest first
    qint64 m_round = 510'000;
    bool m_isBetting = false;
    qint64 m_phaseEndsAt = 0; // ms
    int m_serial = 0;
};

// The doors that four faces win, and the road's value of them.
QList<int> xdmWinningDoors(const QList<int>& faces);
int xdmRoadValue(const QList<int>& faces);

} // namespace sandbox
