/*
 * Checks the state of a game played in two rooms, fed by the same kinds of message a server sends:
 * enter, bet, step, pay and settle. By default both rooms run through the same rounds while each
 * keeps its own dice and history. The options change which room an unknown id means, whether a
 * step moves both rooms and whether a room must be entered before it listens.
 */
#include "games/common/two_room_state.h"
#include "support/printers.h"

namespace {

TEST(TwoRoomState, RoomsShareTheirRoundsButNotTheirResults)
{
    TXMEntity state(1, 2);
    // Room 3 is neither of the two, so its stakes are dropped, yet the jackpot belongs to no room
    // and is still taken over.
    state.enter({.totalBetBig = 9, .roomId = 3, .jp = 77});
    EXPECT_EQ(state.room(2).SlotBig.TotalBet, 0) << "an unknown room fills none";
    EXPECT_EQ(state.jackpot.jp, 77);

    // Both bets land on the small side, though their slot ids are 2 and 1. The total follows the
    // latest message, 58, while the own stake stays at the 5 of the bet passed with true.
    state.bet({.slotId = 2, .totalUserInSlotBet = 5, .totalBet = 50, .roomId = 1, .userBetCount = 4}, true);
    state.bet({.slotId = 1, .totalUserInSlotBet = 8, .totalBet = 58, .roomId = 1, .userBetCount = 5}, false);
    // Nineteen results are one more than the history holds, so round 0 drops out and round 1
    // becomes the first of 18.
    for (int round = 0; round < 19; ++round)
        state.pay(2, {QString::number(round), 0}, {1, 2, 3});
    // This is a reference into the state, so the check after the step below reads the new values.
    const TXMSlot& small = state.room(1).SlotSmall;
    EXPECT_EQ(std::tuple(small.NumberUserBet, small.TotalBet, small.TotalUserBet), std::tuple(0, 58, 5));
    EXPECT_TRUE(state.room(2).isSettled() && !state.room(1).isSettled());
    EXPECT_EQ(state.room(2).History.first().roundId, "1");

    // The step names room 2 but clears the stakes of room 1 as well. The 18 past rounds and the 3
    // dice of room 2 outlast it.
    state.step({{TXMState::NewRound}, 2});
    EXPECT_EQ(small.TotalBet + small.TotalUserBet, 0);
    EXPECT_EQ(state.room(2).History.size() + state.room(2).Result.size(), 18 + 3);
}

} // namespace

namespace {

// The rules of a game whose rooms share one timeline and must be entered first.
TEST(TwoRoomState, SharedTimelineRooms)
{
    TXMEntity state(1, 2, {.isSecondAnyOtherRoom = true, .stepMovesBothRooms = true, .needsEntry = true});
    state.bet({.slotId = 0, .totalBet = 50, .roomId = 1, .userBetCount = 1}, false);
    state.step({{TXMState::Bet, 0, 1}, 1, 0, "r1"});
    EXPECT_TRUE(state.room(1).Step.isEmpty() && state.room(1).SlotBig.TotalBet == 0) << "a room not entered is left";

    state.enter({.roomId = 1});
    state.enter({.totalBetSmall = 7, .roomId = 12345});
    EXPECT_EQ(state.room(2).SlotSmall.TotalBet, 7) << "any other room is the second";
    state.step({{TXMState::Bet, 0, 1}, 2, 0, "r2"});
    // The three texts are joined: room 1 took the step BET sent for room 2, but just one of the
    // two rooms took the round id r2.
    EXPECT_EQ(state.room(1).Step + state.room(1).roundId + state.room(2).roundId, "BETr2");
    EXPECT_EQ(state.room(1).StepIndex, 1);

    state.bet({.userId = "b", .slotId = 2, .totalUserInSlotBet = 3, .totalBet = 30, .roomId = 1}, false);
    // The closing totals replace what the bets had summed up: 40 + 25 is 65, with the 30 of the
    // last bet not added. Just the named room becomes settled.
    state.settle(1, 40, 25);
    EXPECT_EQ(state.room(1).SlotBig.TotalBet + state.room(1).SlotSmall.TotalBet, 65);
    EXPECT_EQ(state.room(1).SlotSmall.TotalUserBet, 0) << "another player's bet moves no own stake";
    EXPECT_TRUE(state.room(1).isSettled() && !state.room(2).isSettled());
}

} // namespace
