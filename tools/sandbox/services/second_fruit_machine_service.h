// Service "xhk": the second fruit machine. A room per currency; bets stand on eight fruit slots and three colour
// slots. The main ring's cell pays its fruit slot, the colour ring's cell its colour slot; cell 0 runs the lucky ring,
// cells 6 and 18 add follow-up rounds, and cell 12 opens a tapping bonus that runs on sandbox time and ends with the
// "mni" time-out push. A win may be doubled on big or small.
#pragma once

#include "network/mni.h"
#include "network/xhk.h"
#include "sandbox/services/fruit_room_service.h"

namespace sandbox {

struct SecondFruitMachineMessages {
    using Enter = XHK0_Request;
    using Room = XHK0_Response;
    using Reconnect = XHK99_Request;
    using BuyIn = XHK1_Request;
    using Bought = XHK1_Response;
    using Play = XHK2_Request;
    using DoubleUp = XHK3_Request;
    using Doubled = XHK3_Response;

    struct Bonus {
        QString id;
        bool isStarted = false;
        bool isOver = false;
        Money totalCredit = 0;
        qint64 endsAt = 0; // sandbox milliseconds
    };
    struct Seat : FruitSeat<XHK2_Response> {
        std::optional<Bonus> bonus;
    };
};

class SecondFruitMachineService : public FruitRoomService<SecondFruitMachineMessages> {
public:
    using Bonus = SecondFruitMachineMessages::Bonus;

    static inline const QString audience = "xhk";
    static constexpr int mainRoom = 811;
    static constexpr int secondRoom = 812;
    static constexpr int mainPrice = 10;
    static inline const std::array<int, 8> slotPays{100, 40, 30, 20, 20, 15, 10, 5};
    static constexpr int colourPays = 3;
    // The slot of each main-ring cell; -1 for the lucky cell 0, the follow-up cells 6 and 18 and the bonus cell 12.
    static const std::array<int, 24> cellSlots;
    // The slot of each cell of the lucky ring.
    static inline const std::array<int, 8> luckySlots{0, 1, 2, 3, 4, 5, 6, 7};
    static constexpr int colourCells = 12; // colour (cell mod 3)
    static constexpr int lateTap = 1005;

    explicit SecondFruitMachineService(Sandbox& sandbox);

    // Handles a test may set; each is used once. The follow-up rounds are their main-ring cells.
    std::optional<int> nextResult;
    std::optional<int> nextColour;
    std::optional<int> nextDainhan;
    std::optional<QList<int>> nextTurns;
    std::optional<Money> nextTap;
    double bonusSeconds = 10;
    // Whether the end of a bonus is pushed; the room tells it all the same.
    bool pushesBonusEnd = true;
    // The pot that the progress push measures against.
    static constexpr Money potTarget = 1'000'000;

private:
    XHK0_Response describe(const Seat& seat) const override;
    // A bonus that is still open keeps the seat, so that re-entering finds it.
    bool isHeld(const Seat& seat) const override { return seat.bonus.has_value(); }
    void play(const Call& call, Account& account, Seat& seat, const XHK2_Request& request) override;
    void startBonus(const Call& call, Account& account, const SLO2_Request& request);
    void tap(const Call& call, Account& account, const XHK6_Request& request);
    void endBonus(const QString& userId, const QString& bonusId);
    Money cellWin(int cell, const XHK2_Request& bets) const;
    Money colourWin(int cell, const XHK2_Request& bets) const;

    int m_bonuses = 0;
};

} // namespace sandbox
