// The second fruit machine's records as they travel.
#include "network/xhk.h"

#include <gtest/gtest.h>

TEST(XhkRecords, RoomIdsTravelAsTextOrNumbersAndFollowUpRoundsNest)
{
    // roomId is text in this record but a bare number in the two below, so a quoted 12 and a plain
    // 12 must both come out. The empty colour bets are still written, as [].
    EXPECT_EQ(json::serialize(XHK2_Request{"12", {{2, 3}, {5, 1}}, {}}),
              R"({"roomId":"12","slotBets":[{"slotId":2,"credit":3},{"slotId":5,"credit":1}],"slotColorBets":[]})");
    EXPECT_EQ(json::serialize(XHK99_Request{12}), R"({"roomId":12})");
    EXPECT_EQ(json::serialize(XHK6_Request{"3", 12, "{}"}), R"({"miniGameId":"3","roomId":12,"content":"{}"})");

    // A round can hold rounds of its own kind: under result 4 lie 7 and 1, and under 7 lies 9.
    const std::optional<XHK2_Response> round = json::parse<XHK2_Response>(
        R"({"result":4,"win":6,"turns":[{"result":7,"turns":[{"result":9}]},{"result":1}]})");
    ASSERT_TRUE(round);
    ASSERT_EQ(round->turns.size(), 2);
    ASSERT_EQ(round->turns[0].turns.size(), 1);
    EXPECT_EQ(round->turns[0].turns[0].result, 9);
    EXPECT_TRUE(json::parse<XHK2_Response>(R"({"result":4})")->turns.isEmpty()) << "no follow-up rounds";

    const std::optional<XHK0_Response> room =
        json::parse<XHK0_Response>(R"({"creditPrices":[100],"miniGameInfo":{"id":"77","time":5000},"mainPrice":10})");
    ASSERT_TRUE(room && room->miniGameInfo);
    EXPECT_EQ(room->miniGameInfo->id, "77");
    // A member absent from the payload leaves its optional empty and does not fail the parse.
    EXPECT_FALSE(room->roundInfo);
}
