/*
 * Checks how player, card and history records read their JSON or wire text, and what a player
 * record does when its balances change or another record is merged into it.
 */
#include "core/broadcast.h"
#include "network/card.h"
#include "network/his.h"
#include "network/user.h"
#include "network/xdm.h"
#include "support/printers.h"

namespace {

// Four balance changes leave two entries. The first comes before anyone is logged in and the
// second belongs to player 8. The listener reads the old balance, 10, while being told 30, so it
// runs before the store.
TEST(User, PublishesOnlyTheLoggedInPlayersBalancesAndBeforeStoringThem)
{
    QObject owner;
    QStringList heard;
    Broadcast::RegisterUpdateMoney(&owner, [&](Money amount, int type) {
        heard << QString("%1:%2 was %3").arg(type).arg(amount).arg(loggedInUser()->balance(type));
    });
    User{.userId = "7"}.setMoney(1);
    loggedInUser() = User{.userId = "7", .m = 10};
    User{.userId = "8"}.setMoney(2);
    loggedInUser()->setMoney(30);
    // Parsing can publish too: the id is the logged-in 7, so money_k is heard as type 1, while the
    // m of 4 leaves no entry.
    EXPECT_EQ(json::parse<User>(R"({"userId":"7","m":4,"money_k":5,"register":true})")->money_k(), 5);
    EXPECT_EQ(heard.join(", "), "0:30 was 10, 1:5 was 0");
}

TEST(User, MergeKeepsWhatTheOtherRecordLacks)
{
    User user{.displayName = "Ann", .m = 5, .vipPoint = 9, .sessionId = "s3cret", .clan_name = "Foxes"};
    // The merge lacks a name and a session, so both stay, as does the higher vipPoint. The clan
    // and the money are overwritten even by emptiness.
    user.UpdateUser({.phone = "012", .vipPoint = 1});
    EXPECT_EQ(QStringList({user.displayName, user.phone, user.sessionId, user.clan_name}).join('|'), "Ann|012|s3cret|");
    EXPECT_EQ(user.money(), 0);
    EXPECT_EQ(user.vipPoint, 9);
    EXPECT_FALSE(user.ToString().contains("s3cret"));
}

TEST(Card, ReadsItsWireForm)
{
    // The first character counts as a hexadecimal digit in either case, so D is 13. A lone
    // character gives the default card.
    EXPECT_EQ(Card::fromWire("D3"), (Card{13, 3}));
    EXPECT_EQ(Card::fromWire("d"), Card());
    EXPECT_FALSE(Card::fromWire("g1") || Card::fromWire("1a"));
}

TEST(MiniXocDiaRecords, ReadTheJoinAnswerAndAWholeHistoryAnswer)
{
    EXPECT_EQ(json::parse<XDM1JointResponse>(R"({"roomType":2})")->roomType, 2);
    const std::optional<HistoryXDMObj> history = json::parse<HistoryXDMObj>(
        R"({"rc":0,"rs":2,"rows":[{"round_id":"#12","result":"1,0,1,1","bet_type":"2","bet_value":9007199254740993,)"
        R"("win_money":-5},{"round_id":"#11"}]})");
    ASSERT_TRUE(history);
    ASSERT_EQ(history->rows.size(), 2);
    EXPECT_EQ(history->rs, 2);
    // This is 2^53 + 1, the first whole number a double cannot hold; it would come back ending in
    // 2.
    EXPECT_EQ(history->rows[0].bet_value, 9007199254740993) << "money never passes through a double";
    EXPECT_EQ(history->rows[0].win_money, -5);
    EXPECT_EQ(history->rows[1].round_id, "#11");
    EXPECT_TRUE(json::parse<HistoryXDMObj>(R"({"rc":1})")->rows.isEmpty());
}

} // namespace
