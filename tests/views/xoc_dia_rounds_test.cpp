/*
 * Checks how a round from the server's history becomes a line of texts, from its number and time
 * to bets, result and bought door.
 */
#include "views/common/history/xoc_dia_rounds.h"

#include <gtest/gtest.h>

namespace {

using xocDia::lineOf;

TEST(XocDiaRounds, TheTimeIsTheServersAndTheIdIsCutToEight)
{
    // The index counts from 0 and the number shown from 1. The time is given at UTC+7 whatever the
    // local zone, so the epoch reads 07:00.
    const xocDia::RoundLine line = lineOf({.created = 0, .roundId = "1234567890", .total = 1'500}, 0);
    EXPECT_EQ(line.number, "1");
    EXPECT_EQ(line.time, "01/01/1970\n07:00:00");
    EXPECT_EQ(line.roundId, "12345678");
    EXPECT_EQ(line.won, "1.500");
    EXPECT_EQ(lineOf({.roundId = "abc"}, 4).roundId, "abc") << "a short id shows whole";
    EXPECT_EQ(lineOf({}, 4).number, "5");
}

TEST(XocDiaRounds, BetsFillTheirDoorsWithSlotsFourAndFiveCrossed)
{
    // The 400 of slot 4 lands at index 5 and the 500 of slot 5 at index 4. Doors without a bet
    // read "0".
    const HIS0_Response round{.bets = {{0, 100}, {4, 400}, {5, 500}, {7, 700}, {0, 150}, {-1, 9}}};
    const auto bets = lineOf(round, 0).bets;
    EXPECT_EQ(bets[0], "150") << "a later bet on a door replaces the earlier";
    EXPECT_EQ(bets[1], "0");
    EXPECT_EQ(bets[4], "500") << "slot 5 is the three-red label's neighbour";
    EXPECT_EQ(bets[5], "400");
}

TEST(XocDiaRounds, TheResultCountsTheCoinsShowingFaceZero)
{
    struct Case {
        QList<int> results;
        std::optional<bool> isOdd;
        std::optional<int> picture;
    };
    // One 0 among four coins is odd and two are even, as is none at all. Without results neither
    // is known, and five zeros are odd but have no picture.
    for (const Case& c : {Case{{0, 1, 1, 1}, true, 1},
                          {{0, 0, 1, 1}, false, 2},
                          {{1, 1, 1, 1}, false, 0},
                          {{}, std::nullopt, std::nullopt},
                          {{0, 0, 0, 0, 0}, true, std::nullopt}}) {
        const xocDia::RoundLine line = lineOf({.results = c.results}, 0);
        EXPECT_EQ(line.isOdd, c.isOdd);
        EXPECT_EQ(line.resultPicture, c.picture) << "a count without a picture shows none";
    }
}

TEST(XocDiaRounds, ABoughtDoorShowsItsTotalInPlaceOfTheBet)
{
    const xocDia::RoundLine even = lineOf({.bets = {{0, 100}}, .buySlot = BuySlot{0, 500}}, 0);
    EXPECT_EQ(even.boughtDoor, 0);
    EXPECT_EQ(even.bets[0], "500");
    // A purchase with a total of 0 is no purchase, and door 3 is not one that can be shown as
    // bought.
    EXPECT_EQ(lineOf({.buySlot = BuySlot{1, 0}}, 0).boughtDoor, std::nullopt);
    EXPECT_EQ(lineOf({.buySlot = BuySlot{3, 900}}, 0).boughtDoor, std::nullopt);
}

} // namespace
