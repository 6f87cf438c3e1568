// Service "xes": the fruit machine. A room per currency, three credit prices each, and a ring of 24 cells on which
// the light stops where sandbox.random says; the slot of the cell's fruit pays its bet times the multiplier that the
// room announces. A Lucky cell lights a few more cells, each paying as it would. A win may be doubled on big or small.
#pragma once

#include "network/xes.h"
#include "sandbox/services/fruit_room_service.h"

namespace sandbox {

struct FruitMachineMessages {
    using Enter = XES0_Request;
    using Room = XES0_Response;
    using Reconnect = XES99_Request;
    using BuyIn = XES1_Request;
    using Bought = XES1_Response;
    using Play = XES2_Request;
    using DoubleUp = XES3_Request;
    using Doubled = XES3_Response;
    using Seat = FruitSeat<XES2_Response>;
};

class FruitMachineService : public FruitRoomService<FruitMachineMessages> {
public:
    static inline const QString audience = "xes";
    static constexpr int mainRoom = 801;
    static constexpr int secondRoom = 802;
    static constexpr int fixBar = 100;
    static constexpr int fixApple = 5;
    static inline const QList<int> bigMultiple{40, 30, 20};
    static inline const QList<int> smallMultiple{20, 15, 10};
    // The slot that each cell pays, by slotId; -1 for the Lucky cells.
    static const std::array<int, 24> cellSlots;

    explicit FruitMachineService(Sandbox& sandbox);

    // A test may fix the next round's cell and its Lucky run (type and cells); each is used once.
    std::optional<int> nextResult;
    std::optional<std::pair<int, QList<int>>> nextLucky;
    // The next round pays this jackpot from the pot of its level, when the pot holds it.
    bool nextJackpot = false;

private:
    XES0_Response describe(const Seat& seat) const override;
    void play(const Call& call, Account& account, Seat& seat, const XES2_Request& request) override;
    Money paysOf(int cell, const QList<Slot>& bets) const;
};

} // namespace sandbox
