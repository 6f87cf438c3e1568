/*
 * Checks the models behind the table: splitting an amount into chips, the player's own bets, the
 * seats, the stakes on each door, the list of players and the turning of the seat ring. Seats and
 * doors are looked up by id, not by their place in a list. A new list from the server replaces the
 * old one, and where an id occurs twice the later entry counts.
 */
#include "games/common/chip_split.h"
#include "games/common/own_bets.h"
#include "games/xocdia/xoc_dia_models.h"
#include "support/printers.h"

namespace {

using namespace xdg;

TEST(ChipSplit, TakesTheLargestChipsFirstAndOneSmallestForARemainder)
{
    // The result holds positions in this list, not values: 67'000 is 50'000, 10'000, 5'000 and
    // twice 1'000, so 3, 2, 1, 0, 0. For 1'500 the 500 left over costs one more of the smallest
    // chip.
    const QList<Money> values{1'000, 5'000, 10'000, 50'000};
    const struct {
        Money amount;
        QList<int> chips;
    } cases[] = {
        {67'000, {3, 2, 1, 0, 0}}, {500, {0}}, {1'500, {0, 0}}, {0, {}}, {-5'000, {}}, {50'000, {3}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(chips::split(values, each.amount), each.chips) << each.amount;

    EXPECT_EQ(chips::split({0, -5, 1'000}, 2'000), QList<int>({2, 2})) << "values of 0 or less are never drawn";
    EXPECT_EQ(chips::split({}, 2'000), QList<int>()) << "no values, no chips";
    // Positions refer to the list as given, even if the split has to look at the values by size.
    EXPECT_EQ(chips::split({10'000, 1'000}, 21'000), QList<int>({0, 0, 1})) << "values out of order";
    // Without the bound, 2 to the power of 60 would ask for trillions of chips.
    EXPECT_EQ(chips::split(values, Money(1) << 60).size(), chips::mostForOneAmount) << "a huge amount is bounded";
}

TEST(OwnBets, SumByDoorInTheOrderFirstBetAndMoveToTheLastRound)
{
    OwnBets round;
    OwnBets last;
    // Door 1 is bet on first and stays first; its second bet is added to the entry, 2'000 + 500,
    // instead of making a new one.
    round.add(1, 2'000);
    round.add(0, 1'000);
    round.add(1, 500);
    EXPECT_EQ(round.entries(), (QList<OwnBets::Entry>{{1, 2'500}, {0, 1'000}}));
    EXPECT_EQ(round.total(), 3'500);
    round.moveTo(last);
    EXPECT_TRUE(round.isEmpty());
    EXPECT_EQ(last.entries().size(), 2);
    // The round is already empty here, so this move must overwrite the target and not skip it.
    // Otherwise bets from an older round could be repeated.
    round.moveTo(last);
    EXPECT_TRUE(last.isEmpty()) << "a round without bets leaves nothing to bet again";
}

TEST(XocDiaSeats, SeatAPlayerOnlyOnAFreeSeatThatExists)
{
    SeatManager seats;
    // Only seat 1 is taken. A refused join returns null, here for standing, for a taken seat and
    // for the unknown seat 7.
    seats.initSeat({{0, {}}, {1, "A"}, {2, {}}});
    EXPECT_EQ(seats.UserJoin("B", XDSeat::STAND), nullptr) << "a player who stands takes no seat";
    EXPECT_EQ(seats.getSeat(2)->userId, QString());
    EXPECT_EQ(seats.UserJoin("B", 1), nullptr);
    EXPECT_EQ(seats.UserJoin("B", 7), nullptr);
    ASSERT_NE(seats.UserJoin("B", 2), nullptr);
    // A player holds one seat at a time, so joining another gives up the first.
    ASSERT_NE(seats.UserJoin("B", 0), nullptr);
    EXPECT_TRUE(seats.getSeat(2)->Available()) << "the seat he held is freed";
    EXPECT_EQ(seats.seatIdOf("B"), 0);
    EXPECT_TRUE(seats.UserLeave("B"));
    EXPECT_EQ(seats.seatIdOf("B"), XDSeat::STAND);

    seats.initSeat({{1, {}}, {2, ""}});
    EXPECT_EQ(seats.UserJoin("C", 0), nullptr) << "position 0 is not the dealer's seat";
    EXPECT_EQ(seats.UserJoin("C", 1), nullptr) << "an empty text takes the seat";
}

TEST(XocDiaDoors, KeepEachPlayersStakeAndTheLastDoorOfAnId)
{
    SlotManager doors;
    doors.init({{3, "S_04", 15, {{.userId = "A", .bet = 100}}},
                {3, "S_04", 15, {{.userId = "B", .bet = 200}}},
                {0, "S_EVEN", 1, {{.userId = "A", .bet = 0}, {.userId = "", .bet = 50}}},
                {9, "?", 1, {}}});
    ASSERT_NE(doors.GetSlot(3), nullptr);
    EXPECT_EQ(doors.GetSlot(3)->GetBetByUser("A"), 0) << "a later door of the same id replaces the earlier";
    EXPECT_EQ(doors.GetSlot(9), nullptr) << "no such door";
    EXPECT_FALSE(doors.IsUserBet("A")) << "a stake of 0 is no bet";

    // The reference leads to the door inside the manager, so the manager's totals below see these
    // bets.
    DoorStakes& even = *doors.GetSlot(0);
    // Stakes on one door add up, 500 + 500. Clearing returns what was removed, so a second
    // clearing returns 0.
    even.UserBet("A", 500);
    even.UserBet("A", 500);
    EXPECT_EQ(doors.GetSlotsUserHasBet("A"), QList<int>({0}));
    EXPECT_EQ(doors.GetUserTotalBet("A"), 1'000);
    EXPECT_EQ(even.clearUserBet("A"), 1'000);
    EXPECT_EQ(even.clearUserBet("A"), 0);
    EXPECT_FALSE(even.IsUserBet("A"));

    // Door names are matched without regard to case, and a name that fits none gives XDDoor::none.
    EXPECT_EQ(XDSlot::GetSlotId("s_odd"), 1);
    EXPECT_EQ(XDSlot::GetSlotId(""), XDDoor::none);
}

TEST(XocDiaPlayers, AMissingListKeepsThePlayersAndAnEmptyOneEmptiesThem)
{
    PlayerManager players;
    // Both entries have the id A, so the list holds one player, with the later money of 7.
    players.Init(QList<Player>{{.userId = "A", .money = 5}, {.userId = "A", .money = 7}});
    EXPECT_EQ(players.GetPlayer("A")->money, 7);
    // No list at all means no news, unlike an empty list, which says that nobody is there.
    players.Init(std::nullopt);
    EXPECT_EQ(players.count(), 1);
    players.Init(QList<Player>());
    EXPECT_EQ(players.GetPlayer("A"), nullptr);
}

TEST(XocDiaSeatRing, TurnsTheShorterWayRound)
{
    // The last argument counts from 1 and the one before it from 0: from 0 to 3 the turn is 0 - 2
    // = -2, and from 4 to 2 it is 4 - 1 = 3. A turn of more than half the ring goes the other way
    // round, and a ring of no seats stays still.
    EXPECT_EQ(ringTurn(11, 0, 3), -2);
    EXPECT_EQ(ringTurn(11, 0, 1), 0);
    EXPECT_EQ(ringTurn(11, 0, 6), 6 - 11) << "six places forward are five back";
    EXPECT_EQ(ringTurn(11, 4, 2), 3);
    EXPECT_EQ(ringTurn(0, 0, 2), 0);
}

} // namespace
