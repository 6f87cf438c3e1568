// The Xoc Dia table's payout: six hundred and sixty chips that fly at once, to the dealer and to eleven seats.
#include "frame_timing.h"
#include "journeys/xoc_dia_journey.h"

namespace {

using namespace xdg;

constexpr int repeats = 3;
constexpr int seats = 11;
constexpr int chipsOnAPaidDoor = 55; // doubled by the payout
constexpr int chipsOnACollectedDoor = 110;

class XocDiaBench : public bench::FrameTiming<XocDiaJourney> {
protected:
    // Fills every seat, and lays the chips: one chip a bet of the smallest value.
    void layChips()
    {
        sandbox::XocDiaTable& at = table();
        for (int seat = 1; seat <= seats; ++seat) {
            if (!at.onSeat(seat))
                at.people.append(
                    {"bench-" + QString::number(seat), "Bot " + QString::number(seat), nullptr, 100'000'000, seat});
        }
        server().push("xdg", 6, at.snapshot("1001", {.time = 1'000'000, .index = 2}, "1"));
        wait(1);
        int bettor = 0;
        for (int door = 0; door < XDDoor::count; ++door) {
            const int chips = door < 3 ? chipsOnAPaidDoor : chipsOnACollectedDoor;
            for (int chip = 0; chip < chips; ++chip, ++bettor) {
                const sandbox::XocDiaTable::Person& who = at.people[bettor % at.people.size()];
                if (who.userId == "1001")
                    continue;
                server().push("xdg", 3, Bet{.userId = who.userId, .slotId = door, .bet = stake, .cash = 1});
            }
        }
        wait(2);
    }
    PayResponse payout()
    {
        PayResponse pay{.winSlots = {"S_EVEN", "S_40"},
                        .masterWinChipInfo = MasterChipInfo{.userId = XDHouse::userId},
                        .masterPayChipInfos = MasterChipInfo{.userId = XDHouse::userId}};
        for (int door = 0; door < XDDoor::count; ++door)
            (door < 3 ? pay.masterPayChipInfos : pay.masterWinChipInfo)->winChips.append({door, 0});
        for (const sandbox::XocDiaTable::Person& each : table().people)
            pay.players.append({each.userId, each.displayName, 100'000'000, stake, each.seatId});
        return pay;
    }
};

// The limit is on the ratio to the floor, the same chips lying still in the same run.
TEST_F(XocDiaBench, xocdia_payout)
{
    service.botsPlay = false;
    enterTable();
    service.seconds.bet = 1'000'000;
    waitForStep(2);
    QList<double> values;
    QList<double> floors;
    for (int run = 0; run < repeats; ++run) {
        layChips();
        floors.append(percentileOver(3));
        server().push("xdg", 12, payout());
        values.append(percentileOver(4));
        wait(3);
    }
    bench::report({{"value", bench::median(values)}, {"floor", bench::median(floors)}});
}

} // namespace
