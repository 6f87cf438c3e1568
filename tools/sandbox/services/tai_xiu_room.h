// The bets of one room of a two-sided game, and how a round is settled: the larger side is cut to the smaller, and even
// money paid. Tai Xiu and Long Ho settle so.
#pragma once

#include "network/txm.h"
#include "sandbox/services/play_log.h"

namespace sandbox {

struct TaiXiuRoom {
    struct Bet {
        Account* account; // null for a bot
        QString name;
        int slotId;
        Money amount;
        Money refund = 0;
    };

    int roomId;
    int moneyType;
    QList<Bet> bets;
    QList<TXMHistory> rounds; // oldest first

    // Less what was refunded; with an account, only that player's part.
    Money total(int slotId, const Account* account = nullptr) const;
    int count(int slotId) const;

    // Refunds the latest bets of the larger side, pays the winners, and tells each player's part.
    QList<Play> settle(int winningSlotId);

    // Adds the bet, and gives it as the others are told of it.
    TXM3_Response add(const Bet& bet);
    // A player's bet, refused unless bets are open, it is on a side and the player has it; place adds it and tells the
    // others. The reply holds the new balance.
    void takeBet(const Call& call, Account& account, const TXM3_Request& request, bool isOpen,
                 const std::function<TXM3_Response(const Bet&)>& place);
};

int winningSide(const QList<int>& dice);

// The step that both rooms of a game are in, and since when, in milliseconds of the sandbox's time.
struct RoundClock {
    TXMStep step;
    qint64 startedAt = 0;

    // The next step begins a round.
    void newRound() { step.index = -1; }
    void begin(const char* state, double seconds, qint64 now)
    {
        step = {state, qint64(seconds * 1000), step.index + 1};
        startedAt = now;
    }
    TXMStep at(qint64 now) const
    {
        TXMStep current = step;
        current.currentTime = now - startedAt;
        return current;
    }
};

} // namespace sandbox
