/*
 * Checks how a throw of four coins is scored and how a round is paid. The coins give the winning
 * doors, and settle turns those and the stakes into new balances and the tallies that tell of
 * them. The tests write stakes straight into the table, so they must also take the staked money
 * off the balances before they settle, for settle does not charge the stakes itself.
 */
#include "sandbox/services/xoc_dia_table.h"
#include "support/printers.h"

namespace {

using namespace xdg;
using sandbox::XocDiaTable;

XocDiaTable tableWith(Money dealerMoney)
{
    XocDiaTable table{.roomId = 1, .moneyType = MoneyType::Main, .stake = 1'000};
    table.people = {{"ann", "Ann", nullptr, 10'000, 1}, {"bob", "Bob", nullptr, 10'000, 2}};
    // With no money given there is no dealer in the list, and the house deals.
    if (dealerMoney > 0)
        table.people.append({"dee", "Dee", nullptr, dealerMoney, XDSeat::MASTER});
    return table;
}

TEST(XocDiaTable, CoinsWinTheirParityAndTheirColourDoor)
{
    EXPECT_EQ(sandbox::winningDoors({1, 1, 1, 1}), QList<int>({XDDoor::Even, 2}));
    EXPECT_EQ(sandbox::winningDoors({0, 0, 0, 0}), QList<int>({XDDoor::Even, 3}));
    // Two and two wins by parity alone; the other splits add the one door for their exact count of
    // ones.
    EXPECT_EQ(sandbox::winningDoors({1, 1, 0, 0}), QList<int>({XDDoor::Even}));
    EXPECT_EQ(sandbox::winningDoors({0, 1, 1, 1}), QList<int>({XDDoor::Odd, 4}));
    EXPECT_EQ(sandbox::winningDoors({0, 0, 1, 0}), QList<int>({XDDoor::Odd, 5}));
}

TEST(XocDiaTable, ThePlayerDealerPaysAndCollectsWhatNoBuyerHolds)
{
    XocDiaTable table = tableWith(100'000);
    table.stakes = {
        {nullptr, "ann", XDDoor::Even, 1'000}, {nullptr, "bob", XDDoor::Odd, 2'000}, {nullptr, "ann", 2, 500}};
    // Ann goes down to 8,500 here. Settling adds 2,000 for Even, stake and win, and 8,000 for door
    // 2, which is 500 back and 15 times 500, so she ends with 18,500.
    for (XocDiaTable::Person& each : table.people)
        each.botMoney -= table.totalOf(each.userId);
    const XocDiaTable::Settled settled = table.settle({1, 1, 1, 1});

    EXPECT_EQ(table.person("ann")->botMoney, 10'000 + 1'000 + 500 * 15);
    EXPECT_EQ(table.person("bob")->botMoney, 8'000);
    EXPECT_EQ(table.person("dee")->botMoney, 100'000 + 2'000 - 1'000 - 500 * 15);
    EXPECT_EQ(settled.pay.winSlots, QStringList({"S_EVEN", "S_40"}));
    EXPECT_EQ(settled.pay.masterWinChipInfo->winChips.size(), 1);
    EXPECT_EQ(settled.pay.masterPayChipInfos->winChips.size(), 2);
    EXPECT_EQ(settled.pay.masterPayChipInfos->userId, "dee");
    Money net = 0;
    for (const PlayerResult& each : settled.pay.players)
        net += each.winMoney;
    // Ann is up 8,500, bob down 2,000 and dee down 6,500.
    EXPECT_EQ(net, 0) << "what one wins another loses";
}

TEST(XocDiaTable, TheBuyerHoldsTheDoorAndTheHouseDealsTheRest)
{
    XocDiaTable table = tableWith(0);
    table.stakes = {{nullptr, "ann", XDDoor::Odd, 3'000}};
    table.soldDoor = XDDoor::Odd;
    table.buyerId = "bob";
    table.buyerCollateral = 3'000;
    // The collateral leaves the buyer's balance like a stake. Odd loses on four zeros, so he gets
    // his 3,000 back and ann's 3,000 with it.
    table.person("bob")->botMoney -= 3'000;
    table.person("ann")->botMoney -= 3'000;
    const XocDiaTable::Settled settled = table.settle({0, 0, 0, 0});

    EXPECT_EQ(table.person("bob")->botMoney, 10'000 + 3'000);
    EXPECT_EQ(table.person("ann")->botMoney, 7'000);
    EXPECT_TRUE(settled.pay.masterWinChipInfo->winChips.isEmpty()) << "the buyer's chips go to his seat";
    EXPECT_EQ(settled.pay.players.last().userId, XDHouse::userId);
    EXPECT_EQ(settled.plays.size(), 2);
    EXPECT_TRUE(settled.plays.last().buySlot.has_value());
}

} // namespace
