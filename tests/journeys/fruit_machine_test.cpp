/*
 * Plays the fruit machine through the client's page against a sandbox service that the tests
 * steer. nextResult, nextDraw, nextLucky or nextJackpot is set first, a tap then sends the
 * request, playOut waits until the page takes bets again, and labels, requests and balances are
 * compared. Among the "xes" requests, type 0 asks for a room, 1 buys in, 2 plays a round, 3
 * doubles up and 99 rejoins. Credits are paid for as they are placed, and a win can be staked on
 * big or small. Each test gets a new fixture, so nothing carries over between tests.
 */
#include "config/client_configs.h"
#include "core/string_class.h"
#include "hub/screen_names.h"
#include "journeys/fruit_journey.h"
#include "sandbox/services/fruit_double_up.h"
#include "sandbox/services/fruit_machine_service.h"
#include "sandbox/services/play_log.h"
#include "sandbox/services/pot_service.h"

namespace {

using sandbox::FruitMachineService;

struct FruitMachine : FruitJourney {
    // The tile name is what openPage taps, and the service's audience is the room that
    // dropAndResume hands to Journey.
    FruitMachine() : FruitJourney("tileSlotsMari", FruitMachineService::audience) {}

    // Joins the eight bet labels in slot order, so one comparison covers the whole board: a single
    // credit on slot 4 reads 0,0,0,0,1,0,0,0.
    QString betLabels()
    {
        QStringList texts;
        for (int slot = 0; slot < 8; ++slot)
            texts.append(textOf("fruitBet" + QString::number(slot)));
        return texts.join(',');
    }
    // One tap places one credit, so a slot is repeated to bet more on it: {7, 7, 3} puts two
    // credits on slot 7 and one on slot 3.
    void bet(std::initializer_list<int> taps)
    {
        for (int slot : taps)
            tap("fruitSlot" + QString::number(slot));
    }
    // Until the round or the double-up has been shown.
    void playOut(double limit = 15)
    {
        // These frames let the tap before them take effect. Without them the page could still look
        // free from before the round, and the wait would end at once.
        frames(3);
        // Both controls have to be free. The outcome of the wait is not checked, so a round that
        // outlasts the limit shows up in the expectations that follow.
        waitUntil([&] { return isUsable("fruitSlot7") && isUsable("betAll"); }, limit);
        wait(0.2);
    }
    void playRound(int result)
    {
        // Set before the tap, because the tap sends the request that the service settles with it.
        machine.nextResult = result;
        tap("play");
        playOut();
    }
    QString lastPlay() const { return sandbox.game.lastRequest("xes", 2); }
    QString lastDouble() const { return sandbox.game.lastRequest("xes", 3); }

    // A reference into the base fixture's sandbox, which is constructed before this member. What a
    // test sets through it decides the replies to come.
    FruitMachineService& machine = sandbox.service<FruitMachineService>();
};

TEST_F(FruitMachine, PlaysInEitherCurrencyAtTheChosenPrice)
{
    openPage();
    shot("fruit_1_rooms");
    EXPECT_EQ(sandbox.game.lastRequest("xes", 0), R"({"moneyType":0})");

    // moneyType also decides the room, 801 for 0 and 802 for 1. taps lists the credits in the
    // order they are placed, while request has the slots in ascending order with their credits
    // added up: taps 7, 7, 3 become slot 3 with 1 and slot 7 with 2.
    struct Case {
        const char* currency;
        const char* price;
        int moneyType;
        Money creditPrice;
        std::initializer_list<int> taps;
        int result;
        QString request;
        Money winCredits;
    } cases[] = {
        {"currencyMain",
         "price1",
         0,
         1000,
         {7, 7, 3},
         2,
         R"({"roomId":"801","slotBets":[{"slotId":3,"credit":1},{"slotId":7,"credit":2}]})",
         10},
        {"currencySecond",
         "price0",
         1,
         1000,
         {0, 7},
         5,
         R"({"roomId":"802","slotBets":[{"slotId":0,"credit":1},{"slotId":7,"credit":1}]})",
         0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.currency);
        // After the first case the page is still inside its room, so it is left and opened again
        // to reach the room selection.
        if (!isShown("enterRoom")) {
            tapAndRest("leaveGame");
            tapAndRest("tileSlotsMari");
        }
        enterAndBuyIn(each.currency, each.price, each.moneyType == 0 ? "fruit_1_buy_in" : "");
        EXPECT_EQ(
            sandbox.game.lastRequest("xes", 1),
            QString(R"({"roomId":"%1","creditPrice":%2})").arg(each.moneyType == 0 ? 801 : 802).arg(each.creditPrice));
        // Read after the buy-in and before the first credit, as the base of both balance checks.
        // In the first case three credits of 1000 take 3000, and the win of 10 credits then leaves
        // the balance at before + 7000.
        const Money before = user().balance(each.moneyType);
        bet(each.taps);
        EXPECT_EQ(user().balance(each.moneyType), before - Money(each.taps.size()) * each.creditPrice)
            << "each credit leaves the balance as it is placed";
        EXPECT_EQ(textOf("fruitTotalBet"), QString::number(each.taps.size()));
        if (each.moneyType == 0)
            shot("fruit_2_bets");
        machine.nextResult = each.result;
        tap("play");
        EXPECT_EQ(lastPlay(), each.request);
        EXPECT_FALSE(isUsable("fruitSlot7")) << "nothing is bet while the light runs";
        wait(1.5);
        if (each.moneyType == 0)
            shot("fruit_3_spin");
        playOut();
        EXPECT_EQ(textOf("fruitWin"), QString::number(each.winCredits));
        EXPECT_EQ(isUsable("big"), each.winCredits > 0);
        EXPECT_EQ(user().balance(each.moneyType),
                  before + (each.winCredits - Money(each.taps.size())) * each.creditPrice);
        expectBalancesAsTheServer();
        if (each.winCredits > 0)
            shot("fruit_4_won");
        EXPECT_TRUE(isShown("winUserMoney") && isShown("loseUserMoney") && isShown("potPosition"))
            << "the figures that the server lets the page show";
    }
    // One entry for each of the two rounds, whichever currency they were played in.
    EXPECT_EQ(sandbox.service<sandbox::PlayLog>().playsOf(account().user.userId, "XES").size(), 2);
}

TEST_F(FruitMachine, BetAllCancelAndARepeatOfTheLastRound)
{
    openPage();
    enterAndBuyIn();
    const Money start = user().m;
    // One credit on each of the eight slots at price0, which is 100 in the main currency, so 800
    // is gone from the balance until the cancel.
    tap("betAll");
    EXPECT_EQ(betLabels(), "1,1,1,1,1,1,1,1");
    EXPECT_EQ(user().m, start - 8 * 100);
    tap("cancelBets");
    EXPECT_EQ(betLabels(), "0,0,0,0,0,0,0,0");
    EXPECT_EQ(user().m, start) << "cancel gives every credit back";

    tap("play");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("xes", 2), 0) << "nothing to play and nothing to repeat";
    EXPECT_TRUE(isUsable("play"));

    // Slot 1 holds two credits and slot 6 one. Result 9 pays 10 for the credit on slot 6, and the
    // repeat with result 11 pays 40 for each of the two on slot 1.
    bet({1, 1, 6});
    playRound(9);
    EXPECT_EQ(textOf("fruitWin"), "10") << "Orange pays ten";
    const QString played = lastPlay();
    playRound(11);
    EXPECT_EQ(sandbox.game.requestCount("xes", 2), 2);
    EXPECT_EQ(lastPlay(), played) << "play with nothing placed repeats the last round";
    EXPECT_EQ(textOf("fruitWin"), "80") << "two credits on Seven";
    expectBalancesAsTheServer();

    tap("fruitSlot4");
    EXPECT_EQ(betLabels(), "0,0,0,0,1,0,0,0") << "a new bet clears what the last round left";
}

TEST_F(FruitMachine, DoublesAWinUpOrLosesIt)
{
    openPage();
    enterAndBuyIn();
    bet({7, 7, 7});
    playRound(1); // 3 credits on Apple win 15
    ASSERT_EQ(textOf("fruitWin"), "15");
    const Money credits = user().m / 100;
    EXPECT_EQ(textOf("fruitCredits"), StringClass::FormatFormMoney(credits));

    // stakeMinus takes one credit off the stake, 15 to 13 in two taps. stakePlus doubles the win
    // of 15 and not the lowered stake, so it gives 30 instead of 26.
    tap("stakeMinus");
    tap("stakeMinus");
    EXPECT_EQ(textOf("fruitWin"), "13");
    tap("stakePlus");
    EXPECT_EQ(textOf("fruitWin"), "30") << "stake plus sets twice the win";
    machine.nextDraw = 9;
    tap("big");
    // The request carries the raised stake of 30, not the win of 15. A draw of 9 counts as big, so
    // 60 is won.
    EXPECT_EQ(lastDouble(), R"({"roomId":"801","big":1,"credit":30})");
    EXPECT_FALSE(isUsable("big"));
    wait(2);
    shot("fruit_5_double");
    playOut();
    EXPECT_EQ(textOf("bigSmallNumber"), "9");
    EXPECT_EQ(textOf("fruitWin"), "60");
    expectBalancesAsTheServer();

    machine.nextDraw = 3;
    // No stake is chosen here, so the whole win is staked again: 60 becomes 120 on the 3, and all
    // of it is lost on the 7, which does not count as small.
    tap("small");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "120") << "small wins on 3";
    machine.nextDraw = 7;
    tap("small");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "0");
    EXPECT_FALSE(isUsable("big")) << "a lost double-up ends it";
    expectBalancesAsTheServer();

    bet({7});
    playRound(2);
    machine.nextDraw = 2;
    tap("big");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "0") << "big loses on 2";
    expectBalancesAsTheServer();
}

TEST_F(FruitMachine, StakePlusGoesNoFurtherThanTheCreditsCover)
{
    openPage();
    enterAndBuyIn();
    bet({1});
    // Changes the sandbox's account without telling the client. The one credit of 100 takes this
    // balance to nothing and the win of 40 credits brings it to 4000, so a stake of 80 credits is
    // not covered.
    account().user.m = 100; // the rest was spent elsewhere
    playRound(11);          // 40 credits, all that the balance holds after the round
    ASSERT_EQ(textOf("fruitWin"), "40");
    tap("stakePlus");
    EXPECT_EQ(textOf("fruitWin"), "40") << "twice the win is more than the balance";
    EXPECT_EQ(textOf("fruitCredits"), "40");
    // Down to 39 and up again: the doubled win is still held to the 40 credits of the balance.
    tap("stakeMinus");
    tap("stakePlus");
    EXPECT_EQ(textOf("fruitWin"), "40");
    machine.nextDraw = 1;
    tap("small");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "80");
    expectBalancesAsTheServer();
}

TEST_F(FruitMachine, AutoPlayRunsUntilPlayIsTapped)
{
    openPage();
    enterAndBuyIn();
    bet({7, 4});
    holdPlay();
    EXPECT_TRUE(isShown("autoMark"));
    wait(30);
    // Counted before the tap that ends auto play. One more request is allowed for a round that
    // starts around the tap; at a pace of four in 30 seconds, auto play left running would send
    // about two in the 15 seconds below.
    const int plays = sandbox.game.requestCount("xes", 2);
    EXPECT_GE(plays, 4);
    tap("play");
    EXPECT_FALSE(isShown("autoMark"));
    wait(15);
    EXPECT_LE(sandbox.game.requestCount("xes", 2), plays + 1);
    expectBalancesAsTheServer();
}

TEST_F(FruitMachine, RefusedPlaysOfferTheShopOrSayWhyAndFreeThePage)
{
    addScreen(ScreenName::cashIn);
    openPage();
    enterAndBuyIn();
    bet({7});
    // Queued before holdPlay, which sends the play that it refuses. With code 3 the ok button goes
    // on to the cashIn screen.
    sandbox.game.failNext("xes", 2, 3, "Not enough money for these credits");
    holdPlay();
    EXPECT_TRUE(sees("Not enough money for these credits"));
    shot("fruit_6_not_enough");
    tapAndRest("ok");
    EXPECT_EQ(opened[ScreenName::cashIn], 1);
    EXPECT_FALSE(isShown("autoMark")) << "auto play stops";
    EXPECT_TRUE(isUsable("fruitSlot7"));

    sandbox.game.failNext("xes", 2, FruitMachineService::notBoughtIn, "Please buy credits before you play");
    tap("play");
    EXPECT_TRUE(sees("Please buy credits before you play"));
    tapAndRest("ok");
    // Two refused plays, two requests: the page does not send a refused play again by itself.
    EXPECT_EQ(sandbox.game.requestCount("xes", 2), 2);
    playRound(2);
    EXPECT_EQ(lastPlay(), R"({"roomId":"801","slotBets":[{"slotId":7,"credit":1}]})") << "the bets stayed";
    expectBalancesAsTheServer();

    // The win of 5 from the round above is what makes big usable here. The refusal covers one
    // request, and the win must still be on offer after it.
    sandbox.game.failNext("xes", 3, 1, "The double-up is closed");
    ASSERT_TRUE(isUsable("big"));
    tap("big");
    EXPECT_EQ(sandbox.game.requestCount("xes", 3), 1);
    wait(1);
    EXPECT_TRUE(sees("The double-up is closed"));
    tapAndRest("ok");
    EXPECT_TRUE(isUsable("big")) << "a refused double-up is offered again";
}

TEST_F(FruitMachine, ARoundThatCannotBeShownEndsAtOnceWithTheServersBalances)
{
    openPage();
    enterAndBuyIn();
    struct Case {
        const char* what;
        XES2_Response round;
    } cases[] = {
        {"a cell past the ring", {.result = 24, .win = 5}},
        {"a cell before it", {.result = -1}},
        {"a win below nothing", {.result = 2, .win = -5}},
        {"Lucky cells off the ring", {.runType = 1, .result = 6, .luckys = {-3, 99}, .win = 5, .canDouble = true}},
        {"lights far out", {.result = 5, .bigMultip = -7, .smallMultip = 1 << 30}},
    };
    // Not const, because the scripted reply writes the balances into the case when the request
    // comes.
    for (Case& each : cases) {
        SCOPED_TRACE(each.what);
        bet({7});
        // The script answers in place of the service, so nothing is settled and the account keeps
        // its money. The credit that the client took off when it was placed must therefore come
        // back for the balances to agree.
        sandbox.game.scriptNext("xes", 2, [&](const sandbox::Call& call) {
            each.round.user = sandbox::fruitBalances(account());
            each.round.moneyAfterBet = account().user.m;
            call.reply(each.round);
        });
        tap("play");
        playOut();
        EXPECT_TRUE(isUsable("play") && isUsable("betAll")) << "the page is free";
        expectBalancesAsTheServer();
    }
}

TEST_F(FruitMachine, ARoomWithNoPriceIsNotBoughtInto)
{
    openPage();
    // Scripted after openPage, so the room request made while the page opens is answered as usual
    // and the one sent on entering gets a room without prices.
    sandbox.game.scriptNext("xes", 0, [](const sandbox::Call& call) { call.reply(XES0_Response{.roomId = 801}); });
    tapAndRest("enterRoom");
    EXPECT_TRUE(sees("This room offers no credit price"));
    EXPECT_FALSE(isShown("buyIn"));
}

TEST_F(FruitMachine, RejoinsTheRoomThatTheSessionNamesInAnyLetterCase)
{
    startLoggedIn();
    // openPage does not fit here, since the session must name the game and the room after the
    // login but before the tile opens the page. The name is in capitals, while the requests go by
    // "xes".
    clientConfigs().setGameId("XES");
    clientConfigs().RoomId = 801;
    drag("tileScroll", -900, 0);
    wait(1);
    tapAndRest("tileSlotsMari");
    if (!isShown("enterRoom"))
        tapAndRest("tileSlotsMari");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("xes", 99), R"({"roomId":801})");
}

TEST_F(FruitMachine, RejoinsWithADoubleUpPendingAndLeavesTheRoom)
{
    openPage();
    enterAndBuyIn("currencySecond", "price1");
    bet({3});
    playRound(4); // 20 credits on Watermelon
    dropAndResume();
    wait(2);
    EXPECT_GE(sandbox.game.requestCount("xes", 99), 1);
    // 802 is the room of the second currency, so the page comes back to where it was and not to
    // 801.
    EXPECT_EQ(sandbox.game.lastRequest("xes", 99), R"({"roomId":802})");
    EXPECT_EQ(textOf("fruitWin"), "20");
    EXPECT_TRUE(isUsable("big")) << "the double-up is still offered";
    machine.nextDraw = 12;
    tap("big");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "40");
    expectBalancesAsTheServer();

    // Leaving mid-round still settles it.
    machine.nextResult = 4;
    // Nothing is placed, so this repeats the single credit on slot 3, which wins again on result
    // 4. The page is left one second in, while the light runs, and the client's balance must still
    // take in the settled round.
    tap("play");
    wait(1);
    tapAndRest("leaveGame");
    EXPECT_EQ(sandbox.game.lastRequest("rom", 8), R"({"roomId":802})");
    EXPECT_FALSE(isShown("play"));
    EXPECT_EQ(user().mk, account().user.mk);
    tapAndRest("tileSlotsMari");
    ASSERT_TRUE(waitFor("enterRoom"));
    EXPECT_TRUE(isShown("enterRoom")) << "a new page, at the room selection";
}

TEST_F(FruitMachine, ALuckyCellLightsMoreCellsAndAJackpotShowsWhateverTheRound)
{
    openPage();
    enterAndBuyIn();
    bet({7, 4});
    // Run type 2 lights cells 1 and 10 besides the result. The credit on slot 7 pays 5 for the
    // Apple and the one on slot 4 pays 20 for the Bell, 25 together.
    machine.nextLucky = {{2, {1, 10}}}; // an Apple and a Bell
    machine.nextResult = 18;
    tap("play");
    wait(6.5);
    EXPECT_EQ(textOf("fruitWin"), "0") << "the Lucky cells are still being lit";
    wait(1.5);
    shot("fruit_7_lucky");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "25");
    EXPECT_TRUE(isUsable("big"));
    expectBalancesAsTheServer();

    machine.nextLucky = {{5, {}}}; // a run type that lights nothing
    machine.nextResult = 6;
    tap("play");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "0") << "a Lucky run that brings nothing";
    EXPECT_FALSE(isUsable("big"));

    // Read just before the play. The round repeats the two credits of 100, and one percent of that
    // stake goes into the pot, so the effect shows the pot plus 2.
    const Money pot = sandbox.service<sandbox::PotService>().change("xes").money[0];
    machine.nextJackpot = true;
    machine.nextResult = 5; // nothing on Watermelon
    tap("play");
    wait(4.5);
    EXPECT_TRUE(sees(StringClass::FormatFormMoney(pot + 2 * 100 / 100))) << "the jackpot's effect";
    playOut();
    expectBalancesAsTheServer();
}

TEST_F(FruitMachine, ReadsInTheSecondLanguage)
{
    language = "ca";
    openPage();
    shot("fruit_ca_1_rooms");
    enterAndBuyIn("currencySecond", "price0", "fruit_ca_1_buy_in");
    bet({7, 7, 2});
    machine.nextResult = 13;
    tap("play");
    wait(1.5);
    shot("fruit_ca_2_spin");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "10");
    shot("fruit_ca_3_won");
}

TEST_F(FruitMachine, BalancesHoldOverTwoHundredRoundsThroughDrops)
{
    openPage();
    enterAndBuyIn("currencyMain", "price2");
    bet({7, 7, 6, 5, 4});
    holdPlay();
    int played = 0;
    // round counts the drops and picks their moment, while played counts the requests that reached
    // the sandbox. One pass may take in more than one play, so the two can drift apart.
    for (int round = 0; played < 200; ++round) {
        const int before = sandbox.game.requestCount("xes", 2);
        // A new request after the last drop shows that play goes on; 30 seconds without one end
        // the test.
        ASSERT_TRUE(waitUntil([&] { return sandbox.game.requestCount("xes", 2) > before; }, 30));
        played = sandbox.game.requestCount("xes", 2);
        switch (round % 4) {
        case 0: // as the reply comes
            dropAndResume();
            break;
        case 1: // while the light runs
            wait(1.2);
            dropAndResume();
            break;
        case 2: // as the win is shown
            wait(3.9);
            dropAndResume();
            break;
        default: // between rounds
            wait(4.6);
            dropAndResume();
            break;
        }
        // Auto play may not outlast a drop, so it is started again where its mark is gone.
        if (!isShown("autoMark"))
            holdPlay();
    }
    tap("play");
    // With auto play stopped, the last round gets up to 30 seconds to end, since balances compared
    // in the middle of a round need not agree.
    playOut(30);
    wait(3);
    expectBalancesAsTheServer();
    EXPECT_GE(sandbox.game.requestCount("lgi", 7), 90) << "the drops were resumed";
}

} // namespace
