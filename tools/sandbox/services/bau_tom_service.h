// Service "bcc": Bau Tom's one room, with bots that bet. Each round throws three dice of six faces; a stake on a face
// that k dice show comes back with k times itself, and any other stake is lost.
#pragma once

#include "network/bcc.h"
#include "sandbox/services/tai_xiu_room.h"

namespace sandbox {

namespace bau_tom {

// What a stake on the face brings back from the throw, the stake included; 0 when it is lost.
Money payout(const QList<int>& dice, int face, Money stake);

} // namespace bau_tom

class BauTomService : public Service {
public:
    static inline const QString audience = "bcc";
    static inline const QList<Money> betValues{1'000, 5'000, 10'000, 50'000, 100'000, 500'000, 1'000'000};

    explicit BauTomService(Sandbox& sandbox);

    // A test may change these; they count from the next step.
    struct {
        double idle = 5;
        double bet = 25;
        double pay = 8;
    } seconds;
    bool botsPlay = true;
    QList<int> nextDice; // of the next throw, if not empty

    int stepIndex() const { return m_clock.step.index; }
    QString roundId() const { return QString::number(m_round); }
    void placeBotBet(int slotId, Money amount);

private:
    struct Bet {
        Account* account; // null for a bot
        QString name;
        int slotId;
        Money amount;
    };

    void beginStep(const char* state, double length, void (BauTomService::*next)());
    void beginRound();
    void openBets();
    void payOut();
    QList<int> throwDice();
    void pushPayout(const QList<int>& dice, Connection& connection);

    void enter(const Call& call);
    void bet(const Call& call, Account& account, const TXM3_Request& request);
    void history(const Call& call, Account& account, const bcc::BCCMoneyHistoryRequest& request);
    TXM3_Response place(const Bet& bet);
    void letBotsBet();

    Money total(int slotId, const Account* account = nullptr) const;
    int count(int slotId) const;

    QList<Bet> m_bets;
    QList<QList<int>> m_throws; // oldest first
    qint64 m_round = 510'000;
    RoundClock m_clock;
};

} // namespace sandbox
