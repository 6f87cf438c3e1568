// The offline fruit machine's stand-in for the game server: it draws each result on the device and answers at once,
// in the records of the online machine. What it pays, it says in its enter reply: three times the bet on every slot
// but Bar, which its draw never pays.
#pragma once

#include "network/xes.h"

namespace offline {

constexpr int paysTimes = 3;

class MariSlotsFakeAPI {
public:
    // The credit prices of the hall's machines.
    XES0_Response enter(const QList<Money>& creditPrices) const;
    XES1_Response buyIn(Money creditPrice) const { return {.creditPrice = creditPrice}; }
    // The purse after the bets were taken, at the machine's price.
    XES2_Response play(const QList<Slot>& bets, Money purse, Money creditPrice) const;
    XES3_Response doubleUp(int big, Money stake, Money purse, Money creditPrice) const;

    // The slot that a cell pays: Lucky 8, Bar 0, Seven 1, Star 2, Watermelon 3, Bell 4, Mango 5, Orange 6, else 7.
    static int GetSlotIndexWin(int cell);
    static std::optional<Slot> GetSlotWin(const QList<Slot>& bets, int slotId);

    // The cells that the draw stops on besides the one in a hundred that stops on Bar.
    static inline const QList<int> drawCells{2, 5, 8, 11, 14, 17, 20};
};

} // namespace offline
