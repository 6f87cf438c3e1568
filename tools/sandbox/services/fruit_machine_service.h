// Service "xes": the fruit machine. A room per currency, three credit prices each, and a ring of 24 cells on which
// the light stops where sandbox.random says; the slot of the cell's fruit pays its bet times the multiplier that the
// room announces. A Lucky cell lights a few more cells, each paying as it would. A win may be doubled on big or small.
#pragma once

#include "network/xes.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class FruitMachineService : public Service {
public:
    static inline const QString audience = "xes";
    static constexpr int mainRoom = 801;
    static constexpr int secondRoom = 802;
    static inline const QList<int> mainPrices{100, 1000, 10000};
    static inline const QList<int> secondPrices{1000, 10000, 100000};
    static constexpr int fixBar = 100;
    static constexpr int fixApple = 5;
    static inline const QList<int> bigMultiple{40, 30, 20};
    static inline const QList<int> smallMultiple{20, 15, 10};
    // The slot that each cell pays, by slotId; -1 for the Lucky cells.
    static const std::array<int, 24> cellSlots;
    static constexpr int notBoughtIn = 4;

    explicit FruitMachineService(Sandbox& sandbox);

    // A test may fix the next round's cell, its Lucky run (type and cells), the light rows, and the next double-up
    // draw; each is used once.
    std::optional<int> nextResult;
    std::optional<std::pair<int, QList<int>>> nextLucky;
    std::optional<int> nextDraw;
    // The next round pays this jackpot from the pot of its level, when the pot holds it.
    bool nextJackpot = false;

    // A player's state in the machine.
    struct Seat {
        int roomId = 0;
        Money creditPrice = 0;
        Money pendingWin = 0; // credits that may be doubled
        std::optional<XES2_Response> lastRound;
    };
    const Seat* seatOf(const QString& userId) const;

private:
    void enter(const Call& call, Account& account, const XES0_Request& request);
    void reconnect(const Call& call, Account& account, const XES99_Request& request);
    void buyIn(const Call& call, Account& account, const XES1_Request& request);
    void play(const Call& call, Account& account, const XES2_Request& request);
    void doubleUp(const Call& call, Account& account, const XES3_Request& request);
    XES0_Response room(int roomId, const Seat& seat) const;
    Money paysOf(int cell, const QList<Slot>& bets) const;
    static int moneyTypeOf(int roomId) { return roomId == secondRoom ? MoneyType::Second : MoneyType::Main; }
    static const QList<int>& pricesOf(int roomId) { return roomId == secondRoom ? secondPrices : mainPrices; }

    QHash<QString, Seat> m_seats;
    qint64 m_round = 52'000;
};

} // namespace sandbox
