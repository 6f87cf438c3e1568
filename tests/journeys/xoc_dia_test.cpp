/*
 * Plays the Xoc Dia table through the client and compares three sides: what is drawn, the last
 * request the sandbox server received, and the balances on both ends. Tests enter through the
 * shared fixture, then steer the service with bots, coins, scripted replies and failures. Those go
 * in before the tap or step that uses them, and the waits follow the server's step numbers. The
 * closing soak has its own fixture, which returns to the table after a lost connection.
 */
#include "config/client_configs.h"
#include "core/string_class.h"
#include "games/xocdia/xoc_dia_main_view.h"
#include "journeys/xoc_dia_journey.h"
#include "session/network_processor.h"
#include "ui/scene_manager.h"
#include "ui/widgets/ui_button.h"

namespace {

using namespace xdg;

// Compared with the step the server reports, so the values must match its own: MasterSell is 5,
// and the gaps before OpenBowl and Pay are deliberate numbers, not names to fill in order.
enum { Idle = 0, Shake, BetStep, StopBet, Master, MasterSell, OpenBowl = 7, Pay = 9 };

struct XocDia : XocDiaJourney {
    XocDia() { addScreen("quickCashIn"); }
    // The client's own figure; tests set it against the server's account to find a difference.
    Money balance() { return clientConfigs().User->money(); }
};

TEST_F(XocDia, ARoundByTaps)
{
    service.botsPlay = false;
    enterTable();
    // Kept as a name prefix, because the seat's labels are still looked up after the player has
    // stood up and has no seat number.
    const QString seat = "seat" + QString::number(table().person("1001")->seatId);
    EXPECT_EQ(table().person("1001")->seatId, 5) << "the server chose the first seat that no bot holds";
    EXPECT_EQ(label("seat0/name"), "House");
    shot("xocdia_1_seated");

    waitForStep(BetStep);
    // The second chip is worth 5,000 and the first 1,000, so the doors hold 5,000 and 1,000 and
    // the balance falls by 6,000 to 12,444,000.
    tap("chip1");
    tap("door0");
    tap("chip0");
    tap("door1");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("xdg", 3), R"({"roomId":7001,"userId":"1001","slotId":1,"bet":1000})");
    EXPECT_EQ(label("door0/own") + " " + label("door1/total") + " " + label("ownStake"), "5.000 1.000 6.000");
    EXPECT_EQ(balance(), 12'444'000);
    shot("xocdia_2_bets");

    // Takes back both doors at once, and the whole 6,000 returns.
    tap("cancelBets");
    wait(1);
    EXPECT_EQ(balance(), 12'450'000);
    EXPECT_EQ(label("door0/total") + label("ownStake"), "00");
    tap("door0");
    wait(0.5);
    // The request carries just the added stake: 1,000 is on the door, 1,000 more is sent, and the
    // door shows 2,000.
    tap("doubleBets");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("xdg", 15),
              R"({"roomId":7001,"userId":"1001","betInfo":[{"slotId":0,"bet":1000}]})");
    EXPECT_EQ(label("door0/own"), "2.000");
    EXPECT_EQ(balance(), 12'448'000);

    // Two ones make an even round. Door 0 returns its 2,000 stake and wins 2,000, so 12,448,000
    // ends as 12,452,000.
    service.nextCoins = {1, 1, 0, 0};
    waitForStep(OpenBowl);
    wait(3.5);
    shot("xocdia_3_bowl");
    waitForStep(Pay);
    wait(1.5);
    shot("xocdia_4_payout");
    // The balance is read 4.5 seconds after the pay step is seen, when the payout has been drawn.
    wait(3);
    EXPECT_EQ(balance(), 12'452'000) << "an even round pays the even door one to one";
    EXPECT_EQ(label(seat + "/money"), "12.452.000");
    EXPECT_EQ(table().person("1001")->account->user.m, balance());

    waitForStep(BetStep);
    tap("reBet");
    wait(1);
    EXPECT_EQ(label("door0/own"), "2.000") << "the last round's bets again";
    // Passes both when the button is gone and when it is there but disabled.
    EXPECT_FALSE(driver.find("reBet") && qobject_cast<UIButton*>(driver.find("reBet"))->isInteractable());

    tap("tableCashIn");
    wait(1);
    EXPECT_EQ(opened["quickCashIn"], 1) << "the table's top-up opens the quick top-up";

    tap("tableMenu");
    wait(0.5);
    shot("xocdia_5_menu");
    tap("standUp");
    wait(0.5);
    tap("ok");
    wait(1);
    // Standing up keeps the player at the table as a person without a seat; only leaving, below,
    // removes him from it.
    EXPECT_EQ(table().person("1001")->seatId, XDSeat::STAND);
    EXPECT_TRUE(isShown(seat + "/sitDown"));
    tap("tableMenu");
    wait(0.5);
    EXPECT_FALSE(isShown("standUp"));
    tap("leaveTable");
    wait(0.5);
    tap("ok");
    ASSERT_TRUE(waitForScene("Lobby"));
    EXPECT_EQ(table().person("1001"), nullptr);
}

// The payout dims the table but for whoever pays and the player's own seat and money, and puts each back where it was.
TEST_F(XocDia, ThePayoutLiftsThePayerAndThePlayerAboveTheDimmingLayer)
{
    service.botsPlay = false;
    enterTable();
    const QString seat = "seat" + QString::number(table().person("1001")->seatId);
    const auto piece = [](const char* name) { return findItem(XocDiaMainView::Instance(), name); };
    QQuickItem* dimmer = piece("tableDimmer");
    QQuickItem* own = findItem(XocDiaMainView::Instance(), seat);
    QQuickItem* money = piece("ownMoneyBlock");
    ASSERT_TRUE(dimmer && own && money);
    QQuickItem* felt = dimmer->parentItem();
    // Taken before anything is lifted: the seat's next sibling and the money block's parent are
    // the places both must return to.
    const QList<QQuickItem*> order = felt->childItems();
    QQuickItem* const ownNext = order.value(order.indexOf(own) + 1);
    QQuickItem* const moneyParent = money->parentItem();
    // True when the dimmer lies directly beneath the named piece. The children are read afresh on
    // each call, since the dimmer moves among them; later siblings are painted over earlier ones.
    const auto below = [&](const char* name) {
        const QList<QQuickItem*> order = felt->childItems();
        return order.indexOf(dimmer) == order.indexOf(piece(name)) - 1;
    };

    waitUntil([&] { return step() == Shake; });
    wait(0.6);
    EXPECT_TRUE(dimmer->isVisible() && below("bowl")) << "only the bowl is bright while it is shaken";
    waitForStep(BetStep);
    EXPECT_TRUE(dimmer->isVisible() && below("door0")) << "the doors are bright for the bets";
    // In scene coordinates, as lifting changes the parent and local positions could not be
    // compared.
    const QPointF ownAt = own->mapToScene({0, 0});
    tap("chip0");
    tap("door0");
    waitForStep(Pay);
    wait(0.5);
    EXPECT_TRUE(below("countdown")) << "the doors and seats are dark since the bowl opened";
    // Lifting means becoming a child of the dimmer, which puts the piece above the dark layer.
    EXPECT_EQ(own->parentItem(), dimmer);
    EXPECT_EQ(piece("seat0")->parentItem(), dimmer) << "the house pays";
    EXPECT_EQ(money->parentItem(), dimmer);
    EXPECT_EQ(own->mapToScene({0, 0}), ownAt) << "a lifted seat stays where it stood";
    shot("xocdia_payout_lit");
    // Outlasts the five seconds of the pay step, so the pieces have been put back.
    wait(5);
    EXPECT_FALSE(dimmer->isVisible());
    EXPECT_EQ(own->parentItem(), felt);
    EXPECT_EQ(felt->childItems().indexOf(own) + 1, felt->childItems().indexOf(ownNext)) << "back in its place";
    EXPECT_EQ(money->parentItem(), moneyParent);
    EXPECT_EQ(own->mapToScene({0, 0}), ownAt);
}

// What the table offers that no screen of it uses: lifting the bowl, a door's total, and entering again.
TEST_F(XocDia, TheBowlRequestADoorsTotalAndEnteringAgain)
{
    service.botsPlay = false;
    enterTable();
    waitForStep(BetStep);
    tap("chip1");
    tap("door3");
    wait(1);
    // Called on the manager directly, as no tap leads to these calls.
    XocDiaGameManager* manager = XocDiaMainView::Instance()->manager();
    manager->OpenBowl();
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("xdg", 16), R"({"roomId":7001})");
    EXPECT_EQ(manager->GetTotalBetForSlot(3), 5'000);
    // The doors run from 0 to 5; a number outside them gives 0 and not an error.
    EXPECT_EQ(manager->GetTotalBetForSlot(6), 0) << "no such door";

    const int entries = sandbox.game.requestCount("rom", 2);
    clientConfigs().RoomId = 7001;
    // The label is read with no wait in between, before the server's answer can redraw it. A
    // second later the 5,000 is back from the server's state.
    manager->Reconnect();
    EXPECT_EQ(label("door3/total"), "0") << "the chips go before the table is drawn again";
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("rom", 2), entries + 1);
    EXPECT_EQ(label("door3/total") + " " + label("door3/own"), "5.000 5.000");
    EXPECT_EQ(label("seat5/name"), "LuckyFox") << "still seated";
    EXPECT_EQ(SceneManager::activeName(), "XocDia");
}

// The invitation popup lists whom the invitation reaches, and sends it for its seat only on the player's word.
TEST_F(XocDia, TheInvitationPopupListsThePlayersOnlineAndSendsOnTheWord)
{
    for (const char* code : {"ca", "en"}) {
        SCOPED_TRACE(code);
        language = code;
        startLoggedIn();
        service.botsPlay = false;
        enterTable();
        // Answers the next request for the list with two players, one of whose names looks like
        // markup and must be shown letter for letter.
        sandbox.game.scriptNext("usr", 0, [](const sandbox::Call& call) {
            call.reply(QList<UserInvitable>{{"2001", "Mai <b>", ""}, {"2002", "Sokha", ""}});
        });
        // A base for comparison, because the count goes on from the previous language's pass.
        const int sent = sandbox.game.requestCount("rom", 3);
        // The seat given here must come back as seatId 7 in the invitation.
        XocDiaMainView::Instance()->invitePopup()->Show(7);
        wait(1);
        EXPECT_EQ(sandbox.game.lastRequest("usr", 0), R"({"gameId":"XDG"})");
        EXPECT_TRUE(sees("Mai <b>")) << "a name is plain text";
        EXPECT_EQ(sandbox.game.requestCount("rom", 3), sent) << "nothing is sent before the tap";
        shot(QString("xocdia_%1_invite").arg(code));
        tap("inviteSend");
        wait(1);
        EXPECT_EQ(sandbox.game.lastRequest("rom", 3),
                  R"({"roomId":7001,"minBet":1000,"maxBet":20000,"moneyType":0,"gameId":"XDG","seatId":7})");
        EXPECT_FALSE(isShown("inviteSend"));

        sandbox.game.failNext("usr", 0, sandbox::GameServer::refused, "Try again later");
        XocDiaMainView::Instance()->invitePopup()->Show(8);
        wait(1);
        EXPECT_TRUE(isShown("retry")) << "a failed list says so";
        tap("close");
        wait(0.5);
        closeClient();
    }
}

TEST_F(XocDia, PopupsInBothLanguages)
{
    for (const char* code : {"ca", "en"}) {
        SCOPED_TRACE(code);
        language = code;
        startLoggedIn();
        enterTable();
        waitForStep(BetStep);
        tap("door2");
        shot(QString("xocdia_%1_betting").arg(code));
        tap("tableMenu");
        wait(0.5);
        shot(QString("xocdia_%1_menu").arg(code));
        tap("tableRules");
        wait(0.5);
        EXPECT_TRUE(sees("1:15")) << "the rules give what each door pays here";
        shot(QString("xocdia_%1_rules").arg(code));
        tap("close");
        wait(0.5);
        // Opening the rules closed the menu, so it is opened again for the history.
        tap("tableMenu");
        wait(0.5);
        tap("tableHistory");
        ASSERT_TRUE(waitFor("xocDiaPlays")) << "the player's own rounds at this game";
        wait(1);
        shot(QString("xocdia_%1_history").arg(code));
        tap("close");
        wait(0.5);
        tap("standingLeft");
        wait(1);
        shot(QString("xocdia_%1_standing").arg(code));
        tap("close");
        wait(0.5);
        tap("seat0");
        wait(0.5);
        shot(QString("xocdia_%1_ask_to_deal").arg(code));
        // Declining keeps the player from asking for the deal, so the pass ends with him as a
        // plain player.
        tap("cancel");
        wait(0.5);
    }
}

TEST_F(XocDia, TheDealerShakesSellsAndBalances)
{
    service.botsPlay = true;
    enterTable();
    tap("seat0");
    wait(0.5);
    tap("ok");
    wait(1);
    // Asking does not make him the dealer at once: the server holds the request, and the wait
    // below lasts until it seats him. The table may have no dealer meanwhile, hence the check for
    // null first.
    EXPECT_EQ(table().dealerRequestId, "1001");
    waitUntil([&] { return table().dealer() && table().dealer()->userId == "1001"; }, 60);
    wait(0.5);
    EXPECT_TRUE(isShown("shakeNow")) << "the dealer may start the round at once";
    EXPECT_TRUE(isShown("sellEven") && isShown("balanceDoors"));
    EXPECT_EQ(clientConfigs().Stage, UserStage::MASTER);
    shot("xocdia_dealer_1_shake");
    tap("shakeNow");
    wait(0.5);
    EXPECT_EQ(step(), Shake);

    waitForStep(BetStep);
    // From here no new bot stakes join in. The 3,000 is entered in the server's stakes and also
    // pushed to the client, as changing the table by hand tells the client nothing.
    service.botsPlay = false;
    table().stakes.append({nullptr, "bot-0", XDDoor::Even, 3'000});
    sandbox.game.push("xdg", 3, table().betOf("bot-0", XDDoor::Even, 3'000));
    waitForStep(Master);
    wait(0.5);
    EXPECT_EQ(label("evenTotal"), "3.000");
    EXPECT_EQ(findItem(XocDiaMainView::Instance(), "dealerPanel")->parentItem(),
              findItem(XocDiaMainView::Instance(), "tableDimmer"))
        << "the dealer's block stands above the dark table while he decides";
    shot("xocdia_dealer_2_decides");
    tap("sellEven");
    wait(1);
    EXPECT_EQ(step(), MasterSell);
    shot("xocdia_dealer_3_selling");

    // Lets the sold round run out, so that balancing is tried in a fresh one.
    waitForStep(Idle);
    waitForStep(Master);
    tap("balanceDoors");
    wait(1);
    // Reached within a second of the tap, though a sale would last 4: balancing goes on to the
    // bowl without one.
    EXPECT_EQ(step(), OpenBowl);
    waitForStep(Idle);
    EXPECT_EQ(balance(), account().user.m);
    EXPECT_FALSE(isShown("leaveTable"));
    tap("tableMenu");
    wait(0.5);
    EXPECT_FALSE(isShown("leaveTable")) << "the dealer cannot leave from the menu";
    tap("standUp");
    wait(0.5);
    tap("ok");
    wait(1);
    EXPECT_EQ(clientConfigs().Stage, UserStage::VIEW);
    EXPECT_EQ(label("seat0/name"), "House") << "the house deals again";
}

TEST_F(XocDia, ABoughtDoorBringsItsChipsToTheBuyer)
{
    service.botDeals = true;
    service.botsPlay = false;
    enterTable();
    // Waiting for Idle first gives a betting step seen from its start; one already running might
    // close before the stakes are in.
    waitForStep(Idle);
    waitForStep(BetStep);
    const QString dealer = table().dealer()->userId;
    Money paid = 0;
    for (const char* bot : {"bot-1", "bot-2"}) {
        table().stakes.append({nullptr, bot, XDDoor::Odd, 2'000});
        // The stake is also taken from the bot's money, as a real bet would do, to keep the
        // server's books even.
        table().person(bot)->botMoney -= 2'000;
        paid += 2'000;
        sandbox.game.push("xdg", 3, table().betOf(bot, XDDoor::Odd, 2'000));
    }
    waitForStep(MasterSell);
    wait(0.5);
    EXPECT_TRUE(isShown("buyOdd") && !isShown("buyEven"));
    shot("xocdia_buy_1_on_sale");
    // Four ones make an even round, so the odd door the player is about to buy loses.
    service.nextCoins = {1, 1, 1, 1};
    tap("buyOdd");
    wait(1);
    EXPECT_EQ(table().buyerId, "1001");
    // The two stakes of 2,000 make 4,000, which the buyer puts up: 12,446,000 is left. When the
    // odd door loses, he gets that back and the 4,000 staked on it, ending at 12,454,000.
    EXPECT_EQ(balance(), 12'450'000 - paid) << "the buyer covers the door";
    waitForStep(Pay);
    wait(2.5);
    shot("xocdia_buy_2_paid");
    wait(3);
    EXPECT_EQ(balance(), 12'450'000 + paid) << "an even round: the odd door's stakes are his";
    EXPECT_NE(dealer, "1001");
}

TEST_F(XocDia, RefusalsKeepTheBalanceOrLeadBack)
{
    service.botsPlay = false;
    enterTable();
    waitForStep(BetStep);
    // The refusal comes with the server's own text, which must reach the player unchanged, and the
    // stake must not stay off the balance.
    sandbox.game.failNext("xdg", 3, ErrorMessage::notEnoughMoney, "Betting is closed at this table");
    tap("door0");
    wait(0.5);
    EXPECT_EQ(label("errorText"), "Betting is closed at this table");
    EXPECT_EQ(balance(), 12'450'000);
    shot("xocdia_refused_bet");

    sandbox.game.failNext("xdg", 10, 1003, "You need more to deal");
    tap("seat0");
    wait(0.5);
    tap("ok");
    wait(1);
    EXPECT_TRUE(sees("You need more to deal"));
    EXPECT_TRUE(isShown("ok") && isShown("cancel")) << "a top-up is offered";
    // Accepting leads to the quick top-up, which the fixture counts instead of showing the real
    // screen.
    tap("ok");
    wait(0.5);
    EXPECT_EQ(opened["quickCashIn"], 1);

    tap("tableMenu");
    wait(0.5);
    tap("leaveTable");
    wait(0.5);
    tap("ok");
    // The next refusal is for entering, so the player has to be out of the table first.
    backInLobby();
    sandbox.game.failNext("rom", 0, sandbox::GameServer::refused, "The table is full");
    tap("tileXocDia");
    // One tap on the tile is enough here, as the game was fetched on the first entry.
    ASSERT_TRUE(waitFor("stake1000"));
    tap("stake1000");
    ASSERT_TRUE(waitForText("The table is full"));
    tap("ok");
    EXPECT_TRUE(waitForScene("Lobby"));
}

TEST_F(XocDia, AKickAForcedStandUpAndAForcedLeave)
{
    service.botsPlay = false;
    enterTable();
    service.forceStandUp("1001", "Your seat is needed");
    wait(1);
    EXPECT_TRUE(sees("Your seat is needed"));
    tap("ok");
    wait(0.5);
    // A forced stand-up takes the seat but leaves the player at the table as a viewer, free to sit
    // elsewhere.
    EXPECT_EQ(clientConfigs().Stage, UserStage::VIEW);
    EXPECT_TRUE(isShown("seat9/sitDown"));
    tap("seat9");
    wait(1);
    EXPECT_EQ(table().person("1001")->seatId, 9) << "a free seat is taken by a tap";

    service.kick("1001");
    wait(1);
    EXPECT_TRUE(sees("You were removed from the table."));
    shot("xocdia_kicked");
    tap("ok");
    ASSERT_TRUE(waitForScene("Lobby"));

    // He is still logged in, so this goes through the lobby again without a new login.
    enterTable();
    service.forceOut("1001", "The table is closing");
    wait(1);
    tap("ok");
    EXPECT_TRUE(waitForScene("Lobby"));
}

TEST_F(XocDia, MiniXocDiaOpensOverTheTable)
{
    enterTable();
    tap("miniGames");
    wait(1);
    tap("launchXDM");
    wait(3);
    // As in the lobby, the first tap may only fetch the mini game, and the launch is then
    // repeated.
    if (!isShown("xdmDoor1")) {
        tap("miniGames");
        wait(1);
        tap("launchXDM");
    }
    ASSERT_TRUE(waitFor("xdmDoor1"));
    wait(1);
    shot("xdm_over_the_table");
    tap("close");
    wait(1);
    EXPECT_TRUE(isShown("door0")) << "the table is still there";
    EXPECT_EQ(sandbox.game.requestCount("xdm", 2), 1);
}

TEST_F(XocDia, LoggingInWhileSeatedReturnsToTheSeatChipsAndStake)
{
    service.botsPlay = false;
    enterTable();
    waitForStep(BetStep);
    tap("chip2");
    tap("door1");
    wait(1);
    // Logs out without leaving the table, so the seat and the chips stay with the server.
    NetworkProcessor::LogoutPlayer();
    backInLobby();
    EXPECT_NE(table().person("1001"), nullptr) << "the server keeps him at the table";
    tap("openLogin");
    type("userName", sandbox::Accounts::readyUserName);
    type("password", sandbox::Accounts::readyPassword);
    tap("login");
    // The login itself leads to the table, with no tap on the tile; the 10,000 on door 1 can then
    // only come from the server's state.
    ASSERT_TRUE(waitForScene("XocDia"));
    wait(1);
    EXPECT_EQ(label("door1/own") + " " + label("ownStake"), "10.000 10.000");
    EXPECT_EQ(label("seat5/name"), "LuckyFox");
    EXPECT_EQ(clientConfigs().ODDS, stake);
}

} // namespace

namespace {

// Back at the table after a drop: the resumed session leaves the table scene for the lobby.
struct XocDiaSoak : XocDiaJourney {
    void reenterIfNeeded()
    {
        // The scene alone is not enough: after a drop the table stays in view until the session
        // resumes. The last connection must also have an account, and the list is checked for
        // being empty before its last element is read.
        if (SceneManager::activeName() == "XocDia" && !sandbox.game.connections().isEmpty() &&
            sandbox.game.connections().last()->account)
            return;
        waitUntil([&] { return SceneManager::activeName() == "Lobby" && loggedInUser(); }, 30);
        enterTable();
    }
};

TEST_F(XocDiaSoak, BalancesStayExactThroughDropsDealingAndBoughtDoors)
{
    enterTable();
    // Set after entering, which writes its own longer steps.
    service.seconds = {
        .idle = 0.5, .shake = 0.5, .bet = 2, .stopBet = 0.5, .master = 1, .masterSell = 1, .openBowl = 1, .pay = 2};
    int bets = 0;
    int dealt = 0;
    int bought = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // Bots deal in rounds 70 to 129. The player asks for the deal in rounds 140, 160 and 180,
        // when nobody holds it.
        service.botDeals = round >= 70 && round < 130;
        const bool deals = round >= 140 && round % 20 == 0;
        reenterIfNeeded();
        if (deals && !table().dealer()) {
            tap("seat0");
            wait(0.3);
            if (isShown("ok"))
                tap("ok");
        }
        waitForStep(BetStep, 30);
        reenterIfNeeded();
        // Counted per round, once betting is open; a dealer places no bets, so the next branch
        // skips him.
        dealt += clientConfigs().Stage == UserStage::MASTER ? 1 : 0;
        if (clientConfigs().Stage != UserStage::MASTER && isShown("door0")) {
            tap("chip" + QString::number(round % 3));
            tap("door" + QString::number(round % 6));
            ++bets;
        }
        // A step of the round, or none: each step loses the connection a dozen times, and the rest of the rounds
        // stay at the table, since every drop goes by the lobby.
        const int dropAt = round % 16;
        // The remainder is compared with the step number: 2, 3, 4, 7 and 9 drop in that pass, and
        // 0 drops before the first wait. Round 20 gives 4 and loses the connection at Master.
        for (const int each : {BetStep, StopBet, Master, OpenBowl, Pay}) {
            if (each == BetStep && dropAt == 0)
                sandbox.game.dropAll();
            // Idle and MasterSell also end the wait, as a round may turn to a sale or finish while
            // the client reconnects. Without them the wait would run to its limit.
            waitUntil([&] { return step() == each || step() == Idle || step() == MasterSell; }, 30);
            if (step() == MasterSell)
                wait(0.3);
            if (step() == MasterSell && isShown("buyEven"))
                tap("buyEven");
            else if (step() == MasterSell && isShown("buyOdd"))
                tap("buyOdd");
            // Read in the last pass, when the sale is over and the table still names its buyer.
            if (each == Pay)
                bought += table().buyerId == "1001" ? 1 : 0;
            if (dropAt == each)
                sandbox.game.dropAll();
            // As the dealer he balances in rounds divisible by 4, sells the even door in the other
            // even rounds, and lets the step run out in odd ones.
            if (clientConfigs().Stage == UserStage::MASTER && step() == Master && isShown("balanceDoors") &&
                round % 2 == 0)
                tap(round % 4 == 0 ? "balanceDoors" : "sellEven");
        }
        waitForStep(Idle, 30);
        wait(0.3);
        // Entering again before the comparison gives the client the server's state, even when the
        // drop came late in the round.
        reenterIfNeeded();
        ASSERT_EQ(clientConfigs().User->money(), account().user.m);
        // In rounds 150, 170 and 190 he gives up the deal, so that asking for it ten rounds later
        // has something to do.
        if (table().dealer() && table().dealer()->userId == "1001" && round % 20 == 10) {
            waitForStep(Idle, 30);
            tap("tableMenu");
            wait(0.4);
            if (isShown("standUp")) {
                tap("standUp");
                wait(0.4);
                tap("ok");
            }
        }
    }
    // Equal balances prove little if nothing was staked, so these floors make sure that betting,
    // dealing and buying did take place.
    EXPECT_GT(bets, 100);
    EXPECT_GT(dealt, 5);
    EXPECT_GT(bought, 5);
}

} // namespace
