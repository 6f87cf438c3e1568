/*
 * Plays the table game through its real scene while steering the sandbox's table: step lengths,
 * dice, bots, refusals and dropped connections. The fixture logs in, enters from the lobby tile
 * and waits for a step, and its small readers turn a slot's labels and marks into short strings to
 * compare. Tests stake by tapping, wait for the server to reach paying, then compare labels, the
 * client's balance and the account on the server. Some push messages by hand to reach states that
 * normal play does not give. The last test repeats rounds with connection drops spread over the
 * steps.
 */
#include "config/client_configs.h"
#include "core/string_class.h"
#include "engine/widgets/label.h"
#include "games/bautom/bcc_main_view.h"
#include "hub/top_manager.h"
#include "sandbox/services/bau_tom_service.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"

namespace {

using sandbox::BauTomService;

// Steps are driven by the server's clock, so a test sets the step lengths before sitDown and has
// to fit its taps and waits into them.
struct BauTom : Journey {
    // With no bots betting, at the start of a betting step.
    void sitDown()
    {
        // Bots would change totals and bettor counts at random moments, and the tests compare
        // those exactly.
        table.botsPlay = false;
        startLoggedIn();
        openFromTile();
        // Waiting for idle first guarantees a fresh betting step. Waiting for betting alone could
        // return near the end of one already running.
        waitForStep(bcc::Step::idle);
        waitForStep(bcc::Step::betting);
    }
    void openFromTile()
    {
        tapTile(); // its download
        wait(2);
        // The first tap may lead straight into the scene. A second tap is needed just when it did
        // no more than fetch the game.
        if (SceneManager::activeName() != BCCMainView::sceneName)
            tapTile();
        ASSERT_TRUE(waitForScene(BCCMainView::sceneName));
        wait(1);
        // What the lobby opened by itself floats over the scene.
        TopManager::DeleteAllMiniGame();
        Screens::closeAll();
        wait(0.5);
    }
    // Its tile is among the last, beyond the right edge of the tiles.
    void tapTile()
    {
        drag("tileScroll", -600, 0);
        wait(1);
        tapAndRest("tileBCC");
    }
    // Until the server is in that step and the client has heard of it.
    void waitForStep(int index)
    {
        // The server's step is polled directly, then a few frames pass so that its message reaches
        // the client and is drawn.
        waitUntil([&] { return table.stepIndex() == index; }, 60);
        frames(5);
    }
    QString label(const QString& path)
    {
        // A missing item, one of another type and a hidden label all read as "(not shown)", so a
        // test can expect that text or fail with a readable difference.
        const auto* item = qobject_cast<Label*>(driver.find(path));
        return item && item->isVisible() ? Driver::asRead(item->text()) : "(not shown)";
    }
    // Total, bettors and own stake of a slot.
    QString slot(int face)
    {
        // Paths have the form "slot2/total". The result reads like "10.000 2 10.000": 10,000
        // staked in two bets, all of it the player's.
        const QString name = QString("slot%1/").arg(face);
        return label(name + "total") + " " + label(name + "count") + " " + label(name + "own");
    }
    QString marks(int face)
    {
        // Gives "-" for a face that did not come up, "lit" for one die, "lit x2" for two and "lit
        // x3" for three.
        return QString("%1%2%3")
            .arg(isShown(QString("slot%1/won").arg(face)) ? "lit" : "-")
            .arg(isShown(QString("markTwo%1").arg(face)) ? " x2" : "")
            .arg(isShown(QString("markThree%1").arg(face)) ? " x3" : "");
    }
    BCCMainView* scene() const { return SceneManager::active<BCCMainView>(); }

    // A reference into the sandbox of the base class, which is built before this member.
    BauTomService& table = sandbox.service<BauTomService>();
};

TEST_F(BauTom, ARoundByTapsAndItsStakesAgainNextRound)
{
    table.seconds = {.idle = 3, .bet = 20, .pay = 6};
    sitDown();
    EXPECT_EQ(label("roundId"), "#" + table.roundId());
    EXPECT_EQ(label("balance"), StringClass::FormatFormMoney(account().user.m));
    EXPECT_EQ(textOf("chip0") + " " + textOf("chip6"), "1K 1M");
    EXPECT_FALSE(isShown("chip7"));
    shot("bautom_1_betting");

    // This chip is worth 5,000, so the two taps stake 10,000. The count beside the total is of
    // bets, not of players: it says 2 for one player.
    tap("chip1");
    tap("slot2");
    tap("slot2");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("bcc", 3),
              R"({"roomId":300000,"slotId":2,"userId":"1001","bet":5000,"moneyType":0})");
    // A bet by someone else raises the total and the count of slot 5 but leaves the player's own
    // stake at 0.
    table.placeBotBet(5, 7'000);
    wait(0.5);
    EXPECT_EQ(slot(2), "10.000 2 10.000");
    EXPECT_EQ(slot(5), "7.000 1 0");
    // Sent as one more bet of 10,000, which is why the total doubles to 20,000 while the count
    // goes from 2 to 3.
    tap("double");
    wait(0.5);
    EXPECT_EQ(slot(2), "20.000 3 20.000") << "double repeats this round's stakes";
    // Read after the stakes have been taken, so the payout is simply added: 20,000 on a face shown
    // twice gives 40,000 and the stake back, 60,000.
    const Money before = account().user.m;
    EXPECT_EQ(label("balance"), StringClass::FormatFormMoney(before));
    shot("bautom_2_staked");

    // Set before the step changes, so that this throw decides the round: face 2 twice, face 5
    // once.
    table.nextDice = {2, 2, 5};
    waitForStep(bcc::Step::paying);
    wait(0.5);
    EXPECT_EQ(marks(2), "lit x2");
    EXPECT_EQ(marks(5), "lit");
    EXPECT_EQ(marks(0), "-");
    EXPECT_EQ(label("slot2/winValue"), "+ 60K") << "twice the stake and the stake";
    EXPECT_EQ(account().user.m, before + 60'000);
    EXPECT_EQ(user().money(), account().user.m);
    EXPECT_EQ(label("balance"), StringClass::FormatFormMoney(account().user.m));
    EXPECT_FALSE(isShown("disk"));
    EXPECT_TRUE(isShown("throw0"));
    shot("bautom_3_paid");

    waitForStep(bcc::Step::idle);
    EXPECT_EQ(slot(2), "0 0 0");
    EXPECT_EQ(marks(2), "-");
    EXPECT_TRUE(isShown("disk"));
    shot("bautom_4_idle");

    waitForStep(bcc::Step::betting);
    const int bets = sandbox.game.requestCount("bcc", 3);
    // The second tap must do nothing. The three bets of the last round come back as a single one
    // of 20,000.
    tap("reBet");
    tap("reBet");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("bcc", 3), bets + 1) << "the last round's stakes, once";
    EXPECT_EQ(sandbox.game.lastRequest("bcc", 3),
              R"({"roomId":300000,"slotId":2,"userId":"1001","bet":20000,"moneyType":0})");
    EXPECT_EQ(slot(2), "20.000 1 20.000");

    tap("tableHistory");
    wait(1);
    // The running round has no result yet, so the list begins with the round before it. There a
    // bet of 5,000 received 15,000, three times its amount, as face 2 came up twice.
    EXPECT_EQ(textsOf("round").value(0), QString::number(table.roundId().toInt() - 1));
    EXPECT_EQ(textsOf("bet").value(0) + " " + textsOf("receive").value(0), "5K 15K") << "one line a bet";
    shot("bautom_history");
    Screens::closeAll();
    tap("tableChat");
    wait(1);
    shot("bautom_chat");
    tap("tableChat");
    tap("tableTop");
    wait(1);
    shot("bautom_top");
    Screens::closeAll();
    tap("tableJackpots");
    wait(1);
    shot("bautom_jackpots");
}

} // namespace

namespace {

TEST_F(BauTom, EveryStepAndPopupInKhmer)
{
    // Has to be set before sitDown starts the client.
    language = "ca";
    table.seconds = {.idle = 3, .bet = 20, .pay = 6};
    sitDown();
    table.placeBotBet(1, 3'000);
    tap("chip2");
    tap("slot4");
    wait(0.5);
    EXPECT_EQ(label("timeLabel"), "ពេលនៅសល់ :");
    shot("bautom_1_betting_ca");

    tap("tableChat");
    wait(1);
    // The compact chat gives way while the panel is open and returns when the panel is closed.
    EXPECT_FALSE(isShown("miniChat"));
    type("chatText", "សួស្តី");
    tap("sendChat");
    wait(0.5);
    shot("bautom_chat_ca");
    tap("tableChat");
    wait(1);
    EXPECT_TRUE(isShown("miniChat"));
    EXPECT_TRUE(sees("សួស្តី")) << "the compact chat shows what was said in the panel";
    shot("bautom_mini_chat_ca");
    tap("tableTop");
    wait(1);
    shot("bautom_top_ca");
    Screens::closeAll();
    tap("tableJackpots");
    wait(1);
    shot("bautom_jackpots_ca");
    Screens::closeAll();
    wait(0.5);

    // Three dice on the staked face: 10,000 brings 30,000 and the stake back, 40,000, both over
    // the slot and in the history.
    table.nextDice = {4, 4, 4};
    waitForStep(bcc::Step::paying);
    wait(0.5);
    EXPECT_EQ(marks(4), "lit x3");
    EXPECT_EQ(label("slot4/winValue"), "+ 40K");
    shot("bautom_3_paid_ca");
    tap("tableHistory");
    wait(1);
    EXPECT_EQ(textsOf("receive").value(0), "40K");
    EXPECT_EQ(textsOf("bet").value(0), "10K");
    shot("bautom_history_ca");
    Screens::closeAll();
    waitForStep(bcc::Step::idle);
    EXPECT_EQ(label("timeLabel"), "ហ្គេមនឹងចាប់ផ្ដើមក្នុង៖ ");
    shot("bautom_4_idle_ca");
}

TEST_F(BauTom, ARefusedBetOffersToTopUpOnlyForMoney)
{
    sitDown();
    // The offer to top up depends on the error code, not on the text. The same request refused
    // with code 1 further down gets a plain message without a second button.
    sandbox.game.failNext("bcc", 3, ErrorMessage::notEnoughMoney, "You do not have enough money for this bet");
    tap("slot0");
    wait(0.5);
    EXPECT_TRUE(sees("You do not have enough money for this bet"));
    EXPECT_EQ(textOf("ok") + "/" + textOf("cancel"), "Top up/Later");
    shot("bautom_refused");
    tap("cancel");
    wait(0.5);
    // A refused bet must leave no trace on the slot.
    EXPECT_EQ(slot(0), "0 0 0");

    sandbox.game.failNext("bcc", 3, 1, "Betting is closed");
    tap("slot0");
    wait(0.5);
    EXPECT_TRUE(sees("Betting is closed"));
    EXPECT_FALSE(isShown("cancel"));
    tap("ok");
    wait(0.5);

    const int sent = sandbox.game.requestCount("bcc", 3);
    // Empties the client's balance alone, so going all in amounts to 0 and no bet is sent. The
    // second tap on the slot comes during paying, when betting is closed.
    clientConfigs().User->m = 0;
    tap("betAll");
    tap("slot1");
    EXPECT_FALSE(scene()->findChild<UIToggle*>("betAll")->isSelected()) << "the all-in choice ends with the tap";
    waitForStep(bcc::Step::paying);
    tap("slot1");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("bcc", 3), sent) << "nothing for no amount, nor outside betting";
}

TEST_F(BauTom, ScriptedPushes)
{
    // The long betting step keeps the server's own messages from mixing with the pushed ones.
    table.seconds = {.idle = 5, .bet = 40, .pay = 5};
    sitDown();
    const Money balance = user().money();
    server().push("bcc", 2, TXM2_Push{{"BET", 30'000, 1, 0}, bcc::roomId, 0, "777"});
    frames(5);
    EXPECT_EQ(label("roundId"), "#777") << "the round label follows the step";

    // A throw without any wins: the marks still appear, but no amount does, and the 0 sent as
    // money must not wipe out the balance.
    sandbox.game.pushJson("bcc", 5, R"({"result":[4,4,4],"money":0,"wait":3000})");
    frames(5);
    EXPECT_EQ(marks(4), "lit x3");
    EXPECT_EQ(label("slot4/winValue"), "(not shown)") << "no slot wins, no win shown";
    EXPECT_EQ(user().money(), balance) << "a balance of 0 is none";

    // Faces 9 and -1 and slots 8 and 12 do not exist on a table with slots 0 to 5. They must be
    // ignored while the valid face 1, its win and the new balance are taken from the same message.
    sandbox.game.pushJson(
        "bcc", 5, R"({"result":[9,-1,1],"money":777,"slotWins":[{"slotId":1,"win":2000},{"slotId":8,"win":5}]})");
    server().push("bcc", 3, TXM3_Response{.slotId = 12, .totalBet = 9, .roomId = bcc::roomId, .userBetCount = 1});
    frames(5);
    EXPECT_EQ(marks(1), "lit");
    EXPECT_EQ(label("slot1/winValue"), "+ 2K");
    EXPECT_EQ(user().money(), 777);
    EXPECT_EQ(label("balance"), "777");

    server().push("bcc", 3, TXM3_Response{.slotId = 1, .totalBet = 9, .roomId = bcc::roomId, .userBetCount = 1});
    frames(5);
    EXPECT_EQ(slot(1), "0 0 0") << "a bet told after the payout is not drawn over it";
}

TEST_F(BauTom, ResumingEntersAgainInEveryStep)
{
    // Paying lasts 8 seconds so that the client can notice the drop and enter again before the
    // step ends.
    table.seconds = {.idle = 4, .bet = 20, .pay = 8};
    sitDown();
    tap("slot3");
    wait(0.5);
    sandbox.game.dropAll();
    // Request "bcc" 0 enters the room. Sitting down sent the first, so a count of 2 means that the
    // client came back by itself.
    waitUntil([&] { return sandbox.game.requestCount("bcc", 0) == 2; }, 30);
    frames(10);
    EXPECT_EQ(SceneManager::activeName(), BCCMainView::sceneName);
    EXPECT_EQ(slot(3), "1.000 1 1.000") << "the room as the server tells it";
    EXPECT_EQ(sandbox.game.lastRequest("bcc", 0), R"({"roomId":300000})");

    // Face 3 comes up once, so the stake wins; face 0 comes up twice. After entering again the
    // marks are there, but the amount won is not.
    table.nextDice = {3, 0, 0};
    waitForStep(bcc::Step::paying);
    sandbox.game.dropAll();
    waitUntil([&] { return sandbox.game.requestCount("bcc", 0) == 3; }, 30);
    frames(10);
    EXPECT_EQ(marks(0), "lit x2") << "entering while paying shows the throw";
    EXPECT_EQ(label("slot3/winValue"), "(not shown)") << "and no wins";
    // The win still reaches the balance, although its amount was not shown.
    EXPECT_EQ(user().money(), account().user.m);
}

TEST_F(BauTom, LeavingAndTheMoneyHistoryWhenThingsFail)
{
    sitDown();
    // Just the next history request fails, so the retry goes through and the list appears.
    sandbox.game.failNext("bcc", 4, 1, "The history is resting");
    tap("tableHistory");
    wait(1);
    EXPECT_TRUE(isShown("listFailed")) << "a failed history shows the failed look";
    tap("retry");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("bcc", 4), R"({"offset":0,"limit":50})");
    EXPECT_FALSE(isShown("listFailed"));
    Screens::closeAll();
    wait(0.5);

    // A refused leave keeps the player in the scene. The second tap is not scripted and must end
    // with the server holding no connection for this table.
    sandbox.game.failNext("rom", 1, 1, "You cannot leave in the middle of this");
    tap("leave");
    wait(1);
    EXPECT_TRUE(sees("You cannot leave in the middle of this"));
    EXPECT_EQ(SceneManager::activeName(), BCCMainView::sceneName);
    tap("ok");
    wait(0.5);
    tap("leave");
    EXPECT_TRUE(waitForScene(SceneBase::lobbyScene));
    EXPECT_EQ(sandbox.game.lastRequest("rom", 1), R"({"roomId":300000})");
    EXPECT_TRUE(sandbox.game.connections(BauTomService::audience).isEmpty());
}

TEST_F(BauTom, WithNoRoomLeavingGoesToTheLobbyAtOnce)
{
    // The steps of sitDown are written out here because the refusal has to be scripted between the
    // login and the entry. The scene opens even so, but there is no room to leave, so no leave
    // request may be sent.
    table.botsPlay = false;
    startLoggedIn();
    sandbox.game.failNext("bcc", 0, 1, "The room is closed");
    openFromTile();
    EXPECT_TRUE(sees("The room is closed"));
    tap("ok");
    wait(0.5);
    tap("leave");
    EXPECT_TRUE(waitForScene(SceneBase::lobbyScene));
    EXPECT_EQ(sandbox.game.requestCount("rom", 1), 0);
}

TEST_F(BauTom, BalancesStayExactThroughDropsInEveryStepSoak)
{
    // Short steps keep 200 rounds bearable. Paying must stay longer than the wait of 4.5 seconds
    // below, or the round would move on before the balances are compared.
    table.seconds = {.idle = 1, .bet = 4, .pay = 5};
    sitDown();
    // sitDown turned the bots off; other people's bets should run alongside the drops here.
    table.botsPlay = true;
    // The remainder by 3 picks the step that loses its connections: 0 betting, 1 paying, 2 idle.
    // The remainder by 6 moves the stake across all the slots.
    for (int round = 0; round < 200; ++round) {
        tap(QString("slot%1").arg(round % 6));
        if (round % 3 == 0)
            sandbox.game.dropAll(); // while betting
        waitForStep(bcc::Step::paying);
        if (round % 3 == 1)
            sandbox.game.dropAll();
        // The client notices a drop only at its second disconnected sample, 3 s apart, so a drop late in betting
        // can heal after the payout; the payout has then gone by while no connection was there to be told, and the
        // resumed session's balance has to bring it.
        wait(4.5);
        ASSERT_TRUE(waitUntil([&] { return !sandbox.game.connections(BauTomService::audience).isEmpty(); }))
            << "round " << round;
        frames(10);
        // Compares the client's balance with the server's in every round and stops at the first
        // difference, so the round number in the message points to the step that was cut.
        ASSERT_EQ(user().money(), account().user.m) << "round " << round;
        ASSERT_EQ(label("balance"), StringClass::FormatFormMoney(account().user.m)) << "round " << round;
        waitForStep(bcc::Step::idle);
        if (round % 3 == 2)
            sandbox.game.dropAll();
        waitForStep(bcc::Step::betting);
        // The client should be back at the table before the next round's tap, otherwise that bet
        // might not be sent.
        waitUntil([&] { return !sandbox.game.connections(BauTomService::audience).isEmpty(); });
        frames(10);
    }
    // Some taps may be lost to a drop, so not all 200 are demanded. More than 100 bets prove that
    // the balances really moved while they were compared.
    EXPECT_GT(sandbox.game.requestCount("bcc", 3), 100);
}

} // namespace
