/*
 * Drives the ranking boards and play histories through the screens a player sees and checks both
 * what they show and what they ask the servers for. Each journey first prepares sandbox state,
 * such as recorded rounds, scripted replies or settings, then logs in, opens a screen, presses its
 * buttons and reads the resulting texts and last request. That order matters, because a scripted
 * reply is taken by the next matching request. Some boards load from the web address and others
 * from the game server, so failures and late replies are tried on both. The last test calls the
 * text helpers directly, without a client.
 */
#include "config/server_configs.h"
#include "controllers/api/his.h"
#include "core/log_manager.h"
#include "hub/top_manager.h"
#include "sandbox/services/play_log.h"
#include "support/journey.h"
#include "views/common/history/game_history_item.h"
#include "views/common/rankings/medals.h"
#include "views/common/rankings/ranking_boards.h"
#include "views/common/rankings/top_honor_view.h"
#include "views/common/tables/statistics_address.h"

namespace {

using testing::ElementsAre;

const QString historyPath = "stat/user-statistic/minigame-history";
const QString honoursPath = "stat/user-statistic/rank/top-game";

class Boards : public Journey {
protected:
    void open(const QString& screen, const std::any& argument = {})
    {
        Screens::open(screen, argument);
        wait(1);
    }
    void press(const QString& name)
    {
        tap(name);
        wait(1.2);
    }
    // Scripts one reply only, so it must be called before the step that sends the request. The
    // lambda copies the body and status because it runs later, when the request arrives.
    void answerNext(const QString& path, const QByteArray& body, int status = 200)
    {
        sandbox.web.scriptNext(path, [=](const sandbox::WebCall& call) { call.reply(body, status); });
    }
    // What follows the token and the user id.
    QString lastQuery(const QString& path)
    {
        // The expected token is computed here rather than read from the client. If the client
        // sends another token or user id, nothing is replaced and the comparison shows the whole
        // query. There must have been at least one request to the path, since last() needs a
        // non-empty list.
        const QString start = "token=" + StringClass::md5Hex("vum51_73641001") + "&user_id=1001";
        return sandbox.web.requests(path).last().query.toString().replace(start, "…");
    }
    QStringList pagerButtons()
    {
        // The result follows the order of this list, not the position on the screen, so
        // ElementsAre can compare it exactly.
        QStringList names{"firstPage", "previousPage", "nextPage", "lastPage"};
        names.removeIf([this](const QString& name) { return !isShown(name); });
        return names;
    }
};

TEST_F(Boards, PagingThroughASlotHistory)
{
    // One play with two bets of 600 gives the row its values: the bet column sums them to 1.200,
    // and the lines column counts the two of them.
    sandbox.service<sandbox::PlayLog>().record(
        {.gameId = "SLO", .roundId = "R1", .plays = {{"1001", "LuckyFox", {{1, 600}, {7, 600}}, 45'000}}});
    startLoggedIn();
    open(ScreenName::slotGameHistory, GameKey{GameEnum::SlotMachine, 0});
    EXPECT_EQ(lastQuery(historyPath), "…&game_id=SLO&sub=0&page=0");
    for (const auto& [column, text] : {std::pair{"round", "R1"}, {"bet", "1.200"}, {"lines", "2"}, {"won", "45.000"}})
        EXPECT_EQ(textsOf(column).value(0), text);
    EXPECT_THAT(pagerButtons(), ElementsAre("nextPage", "lastPage"));

    press("lastPage");
    // The label counts pages from 1 while the query counts from 0. The last page therefore reads
    // 3, and one step back from it must ask for page=1.
    EXPECT_EQ(textOf("pageNumber"), "3");
    EXPECT_THAT(textsOf("round"), ElementsAre("5005", "5004", "5003", "5002", "5001"));
    EXPECT_THAT(pagerButtons(), ElementsAre("firstPage", "previousPage"));
    press("previousPage");
    EXPECT_EQ(lastQuery(historyPath), "…&game_id=SLO&sub=0&page=1");
    EXPECT_EQ(pagerButtons().size(), 4);
    shot("history_paging");

    press("close");
    // This history has no rows, so pressing next must leave the last request at page=0 instead of
    // asking for a page past the end.
    open(ScreenName::slotGameHistory, GameKey{GameEnum::Slot33, 2});
    EXPECT_TRUE(isShown("webTable/listEmpty"));
    press("nextPage");
    EXPECT_EQ(lastQuery(historyPath), "…&game_id=SL3&sub=2&page=0");
}

TEST_F(Boards, AFailureCanBeRetriedAndLogsNoSecret)
{
    settings["debug"] = true;
    startLoggedIn();
    // One case for each way a reply can be unusable: an error status, a body that is not JSON, an
    // error object, and rows that are not an array. The last three come with status 200, so the
    // status alone cannot decide.
    const std::pair<const char*, int> failures[] = {
        {"private", 500}, {"private", 200}, {R"({"error":"private"})", 200}, {R"({"rows":"private"})", 200}};
    for (const auto& [body, status] : failures) {
        answerNext(historyPath, body, status);
        open(ScreenName::gameHistory);
        EXPECT_TRUE(isShown("webTable/listFailed")) << body;
        EXPECT_FALSE(isShown("webTable/listLoading"));
    }
    shot("history_failed");
    press("retry");
    EXPECT_EQ(textsOf("round_id").value(0), "#5024");

    // The page is the largest 32-bit integer, so adding one to it would overflow, and the page
    // total is negative. The pager must still read 1. The row that is a bare number gives no text,
    // and the other row's tag must appear as typed, not as formatting.
    answerNext(historyPath, R"({"page":2147483647,"totalPage":-5,"rows":[7,{"result":"<b>x"}]})");
    press("nextPage");
    EXPECT_EQ(textOf("pageNumber"), "1");
    EXPECT_THAT(textsOf("result"), ElementsAre("<b>x"));
    EXPECT_THAT(textsOf("round_id"), ElementsAre());

    open(ScreenName::ranking);
    // The third text is a piece of a reply with its quotes escaped, which is how it would look if
    // a reply were logged inside a quoted string.
    for (const QString& secret : {webToken(), QString("private"), QString("Bot Dara\\\",\\\"userName")})
        EXPECT_FALSE(log().contains(secret)) << secret;
}

TEST_F(Boards, TheTokenIsCheckedAndValuesAreEncoded)
{
    startLoggedIn();
    // A changed prefix makes the client's token differ from the one expected, and the refusal must
    // reach the player as a failed list.
    serverConfigs().TOKEN_PREFIX = "wrong";
    open(ScreenName::topHonor);
    EXPECT_TRUE(isShown("webTable/listFailed"));

    // The user id contains a separator and a placeholder. Percent-encoding keeps it one query
    // value, and its own {page} must not be filled in: the 2 appears only in the real page field.
    loggedInUser()->userId = "a&b={page}";
    EXPECT_TRUE(statisticsAddress("p{token}{user_id}{page}", {}, 2).endsWith("&user_id=a%26b%3D%7Bpage%7D&page=2"));
}

TEST_F(Boards, ATabSwitchDropsTheSlowReply)
{
    startLoggedIn();
    std::optional<sandbox::WebCall> slow;
    // The call is kept instead of answered, so the test decides when the reply comes: here, after
    // the player has moved to the other tab.
    sandbox.web.scriptNext(honoursPath, [&](const sandbox::WebCall& call) { slow = call; });
    TopManager::ShowTopXX(0);
    wait(1);
    EXPECT_EQ(lastQuery(honoursPath), "…&game_id=XDM&sub=0");
    EXPECT_TRUE(isShown("webTable/listLoading"));

    press("tab1");
    // This answers the first tab's request while the second tab is shown, so its row must not
    // appear there.
    slow->reply(R"({"rows":[{"display_name":"Stale"}]})");
    wait(1);
    EXPECT_FALSE(sees("Stale"));
    EXPECT_EQ(textsOf("prize").value(0), "Gold cup");
    EXPECT_EQ(textsOf("rank").value(0), "4");

    press("tab0");
    EXPECT_FALSE(isShown("rankPicture"));
    EXPECT_THAT(textsOf("heading"), ElementsAre("Time", "Game", "Player", "Won"));
}

TEST_F(Boards, EveryBoardOpensWithRowsInBothLanguages)
{
    for (const char* code : {"en", "ca"}) {
        // The language is set before the login, so each round of the loop starts a client in that
        // language.
        language = code;
        startLoggedIn();
        for (const QString screen :
             {ScreenName::ranking, ScreenName::gameHonor, ScreenName::topHonor, ScreenName::topJackpot,
              ScreenName::topXX, ScreenName::top3C, ScreenName::topTDN, ScreenName::eventDaiPhu,
              ScreenName::gameHistory, ScreenName::slotGameHistory, ScreenName::miniGameHistory}) {
            open(screen);
            // Boards differ in their columns: some may lack a player and others a time. Adding
            // both counts lets one check serve them all.
            EXPECT_GE(textsOf("player").size() + textsOf("time").size(), 5) << screen;
            shot(screen + u'_' + code);
            press("close");
        }
    }
}

TEST_F(Boards, TheLobbyRankingMarksTheLeaderAndThePlayer)
{
    startLoggedIn();
    open(ScreenName::ranking);
    EXPECT_EQ(sandbox.game.lastRequest("top", 0),
              R"({"userId":"1001","gameId":"XDG","subGameId":null,"betType":0,"date":null})");
    EXPECT_EQ(textsOf("player").value(3), "LuckyFox");
    EXPECT_EQ(textsOf("amount").value(3), "12450000");
    // The highlight's parent is the row that holds it, so finding the name under that parent
    // proves the mark lies on the player's own row, not merely somewhere in the list.
    EXPECT_EQ(findItem<Label>(driver.find("highlight")->parentItem(), "player")->text(), "LuckyFox");

    press("levelTab");
    EXPECT_EQ(textsOf("amount").value(0), "36");
    shot("ranking_levels");

    // The failure is queued before the tab is pressed, because the press sends the request. The
    // message is then dismissed with ok, and retry gets a normal reply.
    sandbox.game.failNext("top", 0, 9, "Closed");
    press("richestTab");
    press("ok");
    press("retry");
    EXPECT_EQ(textsOf("player").value(0), "Bot Dara");
}

TEST_F(Boards, BothLobbiesLeadToTheRankingAndTheChat)
{
    for (const QString lobby : {"tile", "tabbed"}) {
        settings["lobby"] = lobby;
        startLoggedIn();
        TopManager::DeleteAllMiniGame(); // a window that the lobby opens by itself would cover its buttons
        press("openChat");
        EXPECT_TRUE(isShown("sendChat")) << lobby;
        press("close");
        press("openRanking");
        EXPECT_TRUE(waitForText("Bot Dara")) << lobby;
        wait(1);
        shot("ranking_" + lobby);
    }
}

TEST_F(Boards, ARecordedRoundReachesTheGameServersLists)
{
    sandbox.service<sandbox::PlayLog>().record({.gameId = "BCT",
                                                .roundId = "77",
                                                .results = {3, 5, 6},
                                                .plays = {{"1001", "LuckyFox", {{1, 5000}}, 90'000'000, 1000}}});
    startLoggedIn();
    // Makes the first opening fail, which must leave no table. The second opening names a game and
    // loads normally.
    sandbox.game.failNext("top", 1, 9, "Closed");
    open(ScreenName::gameHonor);
    EXPECT_FALSE(isShown("table"));
    press("ok");
    open(ScreenName::gameHonor, QString("bct"));
    // The game id goes out in the case the caller used. The round recorded under BCT must still be
    // found for bct, which the leader's name and winnings show.
    EXPECT_EQ(sandbox.game.lastRequest("top", 1),
              R"({"userId":"1001","gameId":"bct","subGameId":"","betType":0,"date":null})");
    EXPECT_EQ(textsOf("player").value(0), "LuckyFox");
    EXPECT_EQ(textsOf("won").value(0), "90.000.000");

    ViewBase* view = Screens::made<TopHonorView>();
    // The callbacks write into these two by reference. They are declared before the API objects so
    // that they are destroyed after them.
    QList<HIS0_Response> rounds;
    HIS2_Response detail;
    HistoryApi history(view, [&](const QList<HIS0_Response>& reply) { rounds = reply; });
    TXMHistoryDetailApi details(view, [&](const HIS2_Response& reply) { detail = reply; });
    TransactionHistoryApi transactions(view);
    history.sendRequest("1001", "BCT", 0);
    details.sendRequest("1001", "BCT", "77", 0);
    transactions.sendRequest(3);
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("his", 0), R"({"userId":"1001","gameId":"BCT","moneyType":0})");
    EXPECT_EQ(sandbox.game.lastRequest("his", 8), R"({"userId":"1001","page":3})");
    EXPECT_EQ(rounds.value(0).total, 90'000'000);
    // The refund comes from the last number of the recorded play, and the play's bet on 1 puts it
    // in the xiu list.
    EXPECT_EQ(detail.xiu.value(0).refund, 1000);
}

// A minimal view with a single table, used to try loading from the game server without any
// particular board's behaviour around it.
class WinnersView : public ViewBase {
public:
    Table<TopTXResponse> table{this, "table", medals::winners(&TopTXResponse::displayName, &TopTXResponse::money)};
};

TEST_F(Boards, ATableLoadsFromTheGameServer)
{
    startLoggedIn();
    auto* view = new WinnersView;
    // The QObject parent owns the view and deletes it with the layer; the item parent is what
    // places it in the visible scene. Both are needed.
    view->setParent(layerItem(Layer::Front));
    view->setParentItem(layerItem(Layer::Front));
    layouts::instantiate("DataTable", view, {{"width", 800}, {"height", 500}});
    Node::bringToLife(view);

    std::optional<sandbox::Call> slow;
    // The two scripts are used in order: the first load is held back and the second is refused.
    // Retry must repeat the second load, and the held reply, arriving last, must not replace its
    // rows.
    sandbox.game.scriptNext("top", 1, [&](const sandbox::Call& call) { slow = call; });
    sandbox.game.failNext("top", 1, 9, "Closed");
    view->table.load<TopTXApi>("1001");
    view->table.load<TopTXApi>("1001", "TXM");
    wait(1);
    press("ok");
    press("retry");
    slow->reply(QList<TopTXResponse>{{1, "Stale"}});
    wait(1);
    EXPECT_TRUE(textsOf("player").value(0).startsWith("Bot "));
}

TEST(BoardTexts, KeysTimesAndMasks)
{
    // The number is 2^53 + 1, which a double cannot hold, so it must reach the text as an integer.
    // The value of s is itself JSON in a string, with a semicolon between its members.
    const QJsonValue row = json::parseValue(
        R"({"round_id":"R9","time":"01/02 03:04","n":9007199254740993,"o":{"a":true},"s":"{\"a\":1;\"b\":\"x\"}"})");
    // The row index passed below is 4, and stt counts from 1, hence 5. A slash steps into a nested
    // object; a missing key, or a step into plain text, gives an empty string.
    const std::pair<const char*, const char*> cases[] = {{"stt", "5"},
                                                         {"round_id", "#R9"},
                                                         {"time", "01/02\n03:04"},
                                                         {"n", "9007199254740993"},
                                                         {"none", ""},
                                                         {"o/a", "true"},
                                                         {"o/b", ""},
                                                         {"s/b", "x"},
                                                         {"round_id/a", ""}};
    for (const auto& [key, text] : cases)
        EXPECT_EQ(GameHistoryItem::textOf(key, row, 4), text) << key;

    // The last three characters stay readable only when there are more than three; a shorter text
    // would otherwise be shown whole.
    EXPECT_EQ(RankingBoards::maskedPoints("12345678"), "*****678");
    EXPECT_EQ(RankingBoards::maskedPoints("123"), "***");
    EXPECT_EQ(medals::timeOf({.time = "as sent"}), "as sent");
    // A set timeCreated wins over the text. The value 1 is one second after the Unix epoch, shown
    // in UTC+7.
    EXPECT_EQ(medals::timeOf({.time = "as sent", .timeCreated = 1}), "07:00:01\n01/01/1970");
}

} // namespace
