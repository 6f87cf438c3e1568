/*
 * Checks the text parsers of round-based games and the road that lays out past results in columns
 * of cells. The parsers turn delimited text into lists, and where a position matters a bad item
 * becomes a zero or a blank instead of vanishing. The road is given a history and then single
 * results, and its cells and counters must follow both.
 */
#include "games/common/bct_helper.h"
#include "games/xdm/xdm_helper.h"
#include "games/xdm/xdm_road.h"
#include "support/printers.h"

namespace {

TEST(BCTHelper, ReadsListsByPositionAndWinsByDoor)
{
    EXPECT_EQ(BCTHelper::parseLong("1:500|2:0|3:800"), QList<Money>({500, 0, 800}));
    // This number is 2^53 + 1, which a double cannot hold, so the text must be read as an integer.
    EXPECT_EQ(BCTHelper::parseLong("1:9007199254740993"), QList<Money>({9'007'199'254'740'993}));
    EXPECT_EQ(BCTHelper::parseLong(""), QList<Money>()) << "empty is no items";
    EXPECT_EQ(BCTHelper::parseLong("1:x|2:7"), QList<Money>({0, 7})) << "a bad figure is 0";

    const QList<SlotGameWin> wins = BCTHelper::parseSlotWins("2:900|5:300|junk|7:");
    ASSERT_EQ(wins.size(), 2) << "what is no id and amount is skipped";
    EXPECT_EQ(std::tuple(wins[1].id, wins[1].value), std::tuple(5, 300));
}

TEST(BCTHelper, ReadsCardsInGroupsOfThreeAndABadCardAsABlank)
{
    EXPECT_EQ(BCTHelper::parseCard("12_3"), Card(12, 3));
    // Ranks run from 1 to 13 and suits from 0 to 3; other entries fail on a letter or on the
    // number of parts.
    for (const char* bad : {"12", "x_1", "14_0", "0_0", "3_4", "1_2_3", ""})
        EXPECT_EQ(BCTHelper::parseCard(bad), Card()) << bad;

    const QList<QList<Card>> groups = BCTHelper::parseCards("1_0-5_2-13_3|2_1|9_9-4_0-6_1-7_2", 5);
    ASSERT_EQ(groups.size(), 5) << "groups that are missing are blank";
    EXPECT_EQ(groups[0], QList<Card>({{1, 0}, {5, 2}, {13, 3}}));
    EXPECT_EQ(groups[1], QList<Card>({{2, 1}, {}, {}})) << "a short group is filled with blanks";
    // The bad 9_9 leaves a blank in first place, so 4_0 and 6_1 keep theirs and the fourth card is
    // dropped.
    EXPECT_EQ(groups[2], QList<Card>({{}, {4, 0}, {6, 1}})) << "a long one is cut";
    EXPECT_EQ(groups[4], QList<Card>({{}, {}, {}}));
    EXPECT_EQ(BCTHelper::parseCards("", 5), QList<QList<Card>>(5, QList<Card>(3))) << "no cards: every one face down";
    EXPECT_EQ(BCTHelper::parseCards("1_0-5_2").size(), 2);
}

TEST(BCTHelper, ReadsTheHistoryOfEachGate)
{
    const QList<QList<bool>> gates = BCTHelper::parseHistory("1,0,0;0,1,1;0,0,0;1,1,0");
    ASSERT_EQ(gates.size(), 4);
    EXPECT_EQ(gates[1], QList<bool>({false, true, true}));
    // The empty middle piece stays as a gate without games, so the third gate keeps its index.
    EXPECT_EQ(BCTHelper::parseHistory("1,x,2;;1"), QList<QList<bool>>({{true, false, false}, {}, {true}}))
        << "only 1 is a win";
    EXPECT_TRUE(BCTHelper::parseHistory(" ").isEmpty());
}

TEST(XDMHelper, ReadsTheFacesAndAHistoryOfThreePieces)
{
    EXPECT_EQ(XDMHelper::parseResult("1_0_0_1"), QList<int>({1, 0, 0, 1}));
    EXPECT_EQ(XDMHelper::parseHis("a|b|2,1,4,0"), QList<int>({2, 1, 4, 0}));
    EXPECT_EQ(XDMHelper::parseHis("2,1,4,0"), QList<int>());
    EXPECT_EQ(XDMHelper::parseHis("a|b|c|2"), QList<int>());
}

TEST(XdmRoad, ARunFillsAColumnAndGoesOnAtTheTopOfTheNext)
{
    XdmRoad road;
    road.addHisResultArr({2, 2, 2, 2, 2, 2, 2});
    ASSERT_EQ(road.cells().size(), 7);
    EXPECT_EQ(std::tuple(road.cells()[5].col, road.cells()[5].row), std::tuple(0, 5));
    // A column has six rows, 0 to 5, so the seventh equal result starts column 1.
    EXPECT_EQ(std::tuple(road.cells()[6].col, road.cells()[6].row), std::tuple(1, 0));
}

TEST(XdmRoad, EachChangeOfSideOpensAColumnAndTheCountersFollowTheFaces)
{
    XdmRoad road;
    road.addHisResultArr({});
    road.addResult({0, 0, 1, 1});
    road.addResult({0, 0, 0, 1});
    road.addResult({0, 0, 0, 0});
    road.addResult({0, 7, 0, 1});
    ASSERT_EQ(road.cells().size(), 3) << "what is no four faces is not drawn";
    EXPECT_EQ(road.cells()[2].col, 2);
    EXPECT_EQ(road.cells()[1].number, 1);
    EXPECT_EQ(road.values(), (std::array<int, 6>{2, 1, 0, 1, 0, 1}));

    road.addHisResultArr({0, 4, 9});
    // Loading a history starts the counters afresh; added to the earlier results, the first two
    // would read 4 and 2.
    EXPECT_EQ(road.values(), (std::array<int, 6>{2, 1, 1, 0, 0, 0})) << "0 and 4 look alike but count apart";
}

TEST(XdmRoad, KeepsTheLatestTwentyColumns)
{
    XdmRoad road;
    QList<int> history;
    for (int column = 0; column < 20; ++column)
        history.append(column % 2 == 0 ? 2 : 1);
    road.addHisResultArr(history);
    EXPECT_EQ(road.cells().last().col, 19);
    // The history ends on an odd result, so this even one needs a 21st column. The oldest is
    // dropped and the rest move down by one, which keeps the last at 19.
    road.add(*classifyHistory(2));
    EXPECT_EQ(road.cells().size(), 20) << "column 0 went";
    EXPECT_EQ(road.cells().first().isEven, false);
    EXPECT_EQ(road.cells().last().col, 19);
}

} // namespace
