/*
 * Drives the popups of the Tai Xiu table by taps against the sandbox server: the round detail,
 * history, graphs, top and streak lists, and the sharing of a jackpot. Each test seats a player
 * through the fixture, then checks what is drawn together with the requests the sandbox has
 * recorded. Request counts run on through a test, so a tap added early shifts the later expected
 * numbers. Sums are exact because the dice are set before the paying step and the opposing bet is
 * placed by hand.
 */
#include "config/client_configs.h"
#include "hub/screen_names.h"
#include "journeys/tai_xiu_journey.h"
#include "network/his.h"
#include "network/jps.h"

namespace {

struct TaiXiuPopups : TaiXiuJourney {
    // Plays one round with a bet on big, which the dice make win.
    void playAWinningRound(Money amount)
    {
        // The small side gets the same amount, so nothing is refunded as unmatched: a stake of
        // 5'000 comes back as 10'000. The dice have to be set before the paying step, and the
        // eleven seconds outlast the ten that pass before a win is announced.
        bet("betBig", amount);
        table.placeBotBet(TXMRoomId::Kim, TXMSide::Small, amount);
        table.nextDice = {6, 6, 5};
        waitForStep(TXMState::Pay);
        wait(11);
    }
};

TEST_F(TaiXiuPopups, TheRoundDetailStepsThroughTheStripAndKeepsWhatItSaw)
{
    sitDown();
    tap("round15");
    wait(0.5);
    const QString newest = textOf("roundTitle");
    EXPECT_EQ(sandbox.game.lastRequest("his", 2),
              QString(R"({"userId":"1001","gameId":"TXM","roundId":"%1","moneyType":0})").arg(newest.mid(1)));
    EXPECT_GE(textsOf("firstPlayer").size() + textsOf("secondPlayer").size(), 5);
    tap("nextRound");
    EXPECT_EQ(textOf("roundTitle"), newest) << "there is no newer round";
    shot("taixiu_round_detail");

    std::optional<sandbox::Call> held;
    // The script keeps the call instead of answering it, so the request stays open while both taps
    // arrive. Opening the popup made request one and the first tap made request two; the second
    // tap must add none until serve() answers.
    sandbox.game.scriptNext("his", 2, [&](const sandbox::Call& call) { held = call; });
    tap("previousRound");
    tap("previousRound");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("his", 2), 2) << "one at a time";
    ASSERT_TRUE(held);
    sandbox.game.serve(*held);
    wait(0.5);
    EXPECT_NE(textOf("roundTitle"), newest);
    tap("nextRound");
    wait(0.5);
    EXPECT_EQ(textOf("roundTitle"), newest);
    EXPECT_EQ(sandbox.game.requestCount("his", 2), 2) << "a round seen before comes from the cache";

    // The first tap lands on the round already cached, and only the second sends request three,
    // which fails. The tap after the dialog is request four.
    sandbox.game.failNext("his", 2, 1, "Try later");
    tap("previousRound");
    tap("previousRound");
    wait(0.5);
    EXPECT_TRUE(sees("Try later"));
    tap("ok");
    wait(0.5);
    EXPECT_FALSE(isShown("listLoading")) << "a failure takes the spinner away";
    tap("previousRound");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("his", 2), 4) << "and unlocks the arrows";

    // A reply that names no round is the one asked for; one that names another round ends the wait all the same.
    for (const QString& answered : {QString(), QString("elsewhere")}) {
        // Each pass sends two requests, a scripted one and an ordinary one to show that the arrows
        // are free: five and six for the empty id, seven and eight for the other.
        sandbox.game.scriptNext("his", 2, [answered](const sandbox::Call& call) {
            call.reply(HIS2_Response{.results = {6, 6, 5}, .roundId = answered});
        });
        const QString asked = textOf("roundTitle");
        tap("previousRound");
        wait(0.5);
        EXPECT_FALSE(isShown("listLoading")) << answered.toStdString();
        EXPECT_EQ(isShown("listFailed"), !answered.isEmpty()) << answered.toStdString();
        EXPECT_NE(textOf("roundTitle"), asked);
        if (answered.isEmpty()) {
            EXPECT_EQ(textOf("firstScore"), "17");
        }
        tap("previousRound");
        wait(0.5);
        EXPECT_EQ(sandbox.game.requestCount("his", 2), answered.isEmpty() ? 6 : 8) << "the arrows stay free";
    }
}

TEST_F(TaiXiuPopups, HistoryGraphsAndTopListsInBothLanguages)
{
    // The game's own streak lists, which the events popup replaces where it is built.
    registerExtras = [] { Screens::remove(ScreenName::streakEvent); };
    for (const char* code : {"en", "ca"}) {
        language = code;
        sitDown();
        playAWinningRound(5'000);

        tap("tableHistory");
        wait(0.5);
        EXPECT_EQ(sandbox.game.lastRequest("his", 0), R"({"userId":"1001","gameId":"TXM","moneyType":0})");
        tap("round");
        EXPECT_TRUE(!device->clipboard.isEmpty() && textsOf("round").contains("#" + device->clipboard))
            << "a round id is copied when pressed";
        EXPECT_EQ(textsOf("won").value(0), "10.000")
            << textsOf("won").join(",").toStdString() << textsOf("bet").join(",").toStdString();
        shot(QString("taixiu_history_") + code);
        tap("close");
        wait(0.5);

        tap("tableGraphs");
        ASSERT_TRUE(waitFor("dieToggle1"));
        wait(0.5);
        EXPECT_TRUE(textOf("graphTitle").endsWith("17(6-6-5)")) << textOf("graphTitle").toStdString();
        tap("dieToggle1");
        EXPECT_FALSE(isShown("dieLine1"));
        EXPECT_TRUE(isShown("dieLine0") && isShown("dieLine2"));
        shot(QString("taixiu_graphs_") + code);
        tap("dieToggle1");
        tap("close");
        wait(0.5);

        tap("tableTop");
        wait(0.5);
        EXPECT_GE(textsOf("player").size(), 5);
        tap("tab1");
        wait(0.5);
        EXPECT_GE(textsOf("jackpot").size(), 1);
        shot(QString("taixiu_top_") + code);
        tap("close");
        wait(0.5);

        tap("winStreak");
        wait(0.5);
        // Only the tail is compared. The character before the quote follows the period, 1 as the
        // list opens and 0 after periodChoice1, and type changes from 0 to 1 for losses.
        EXPECT_TRUE(sandbox.game.lastRequest("txm", 20).endsWith(R"(1","roomId":696969,"type":0})"));
        tap("streakLosses");
        wait(0.5);
        EXPECT_TRUE(sandbox.game.lastRequest("txm", 20).endsWith(R"("type":1})"));
        tap("period");
        tap("periodChoice1");
        wait(0.5);
        EXPECT_TRUE(sandbox.game.lastRequest("txm", 20).contains(R"(0","roomId")")) << "the morning";
        shot(QString("taixiu_streaks_") + code);
        tap("close");
        wait(0.5);
    }
}

TEST_F(TaiXiuPopups, WinningTheJackpotAndSharingItOnce)
{
    sitDown();
    table.isJackpotDue = true;
    bet("betBig", 50'000);
    // Matching the player's 50'000 keeps a refund out of the balances compared below.
    table.placeBotBet(TXMRoomId::Kim, TXMSide::Small, 50'000);
    table.nextDice = {6, 6, 5};
    waitForStep(TXMState::Pay);
    ASSERT_TRUE(waitFor("confirmShare", 5));
    // Read before the share is confirmed, so that the last check can show the server's balance
    // going down.
    const Money jackpot = clientConfigs().User->money(); // the win is in the stored balance already
    wait(0.5);
    shot("taixiu_share");
    tap("confirmShare");
    tap("confirmShare");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("jps", 11), 1);
    EXPECT_TRUE(sees("has been shared"));
    EXPECT_LT(account().user.m, jackpot);
}

TEST_F(TaiXiuPopups, TheSlidersChooseTheShareAndARefusedOneCanBeSentAgain)
{
    language = "ca";
    sitDown();
    // The id is the player's own, which opens the share dialog. It starts at a tenth of the
    // amount, cut to whole thousands: 12'345'678 gives 1'234'567 and then 1'234'000.
    server().push("jps", 1, JPS1_Push{"1001", "LuckyFox", 12'345'678, 0, "jp1", 57});
    ASSERT_TRUE(waitFor("confirmShare", 5));
    wait(0.5);
    EXPECT_TRUE(textOf("shareCount").endsWith(" 5")) << textOf("shareCount").toStdString();
    EXPECT_TRUE(textOf("shareMoney").contains("1.234.000"));
    // Both drags go far beyond the track, so the sliders stop at their ends: all of the money less
    // the odd 678, and a single share.
    drag("shareMoneySlider", 1000, 0);
    drag("shareCountSlider", -1000, 0);
    EXPECT_TRUE(textOf("shareMoney").contains("12.345.000")) << "a whole number of thousands";
    EXPECT_TRUE(textOf("shareCount").endsWith(" 1"));
    shot("taixiu_share_ca");

    tap("confirmShare");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("jps", 11), R"({"money":12345000,"count":1,"tag":"jp1"})");
    EXPECT_TRUE(sees("no jackpot to share"));
    tap("ok");
    wait(0.5);
    tap("confirmShare");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("jps", 11), 2) << "a refusal unlocks the button";
}

} // namespace
