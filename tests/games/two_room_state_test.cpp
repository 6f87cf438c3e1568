#include "games/common/two_room_state.h"
#include "support/printers.h"

namespace {

TEST(TwoRoomState, RoomsShareTheirRoundsButNotTheirResults)
{
    TXMEntity state(1, 2);
    state.enter({.totalBetBig = 9, .roomId = 3, .jp = 77});
    EXPECT_EQ(state.room(2).SlotBig.TotalBet, 0) << "an unknown room fills none";
    EXPECT_EQ(state.jackpot.jp, 77);

    state.bet({.slotId = 2, .totalUserInSlotBet = 5, .totalBet = 50, .roomId = 1, .userBetCount = 4}, true);
    state.bet({.slotId = 1, .totalUserInSlotBet = 8, .totalBet = 58, .roomId = 1, .userBetCount = 5}, false);
    for (int round = 0; round < 19; ++round)
        state.pay(2, {QString::number(round), 0}, {1, 2, 3});
    const TXMSlot& small = state.room(1).SlotSmall;
    EXPECT_EQ(std::tuple(small.NumberUserBet, small.TotalBet, small.TotalUserBet), std::tuple(0, 58, 5));
    EXPECT_TRUE(state.room(2).isSettled() && !state.room(1).isSettled());
    EXPECT_EQ(state.room(2).History.first().roundId, "1");

    state.step({{TXMState::NewRound}, 2});
    EXPECT_EQ(small.TotalBet + small.TotalUserBet, 0);
    EXPECT_EQ(state.room(2).History.size() + state.room(2).Result.size(), 18 + 3);
}

} // namespace
