// Service "pkm": mini poker. Five cards from a fresh deck, paid by the class of the hand; the top class takes the pot
// of the bet level.
#pragma once

#include "network/pkm.h"
#include "sandbox/sandbox.h"
#include "sandbox/services/poker_hands.h"

namespace sandbox {

class MiniPokerService : public Service {
public:
    static inline const QString audience = "pkm";
    static constexpr int mainRoom = 61;
    static constexpr int secondRoom = 62;
    static inline const QList<Money> betValues{1000, 5000, 10000};
    // What a class pays, as a multiple of the stake; the top class pays the pot instead.
    static inline const QList<Money> pays{0, 1, 2, 3, 5, 8, 12, 50, 200, 0};

    explicit MiniPokerService(Sandbox& sandbox);

    // A test may fix the next hand.
    QList<Card> nextHand;

private:
    void enter(const Call& call);
    void bet(const Call& call, Account& account, const PKM3_Request& request);
    PKMInfo room(int roomId, int moneyType) const;

    qint64 m_round = 71'000;
};

} // namespace sandbox
