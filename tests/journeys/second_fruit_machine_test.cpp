/*
 * Plays the xhk fruit machine through its page against the sandbox room. A test fixes the room's
 * next result, colour, draw or tap through the service, taps the page, and then compares the
 * texts, the requests sent and the balances on both sides. The client takes credits off its own
 * balance as bets are placed, so refusals, dropped connections and early exits must all end at the
 * server's figure. Room 811 plays in the main currency at 100 a credit and room 812 in the second
 * at 1000.
 */
#include "config/client_configs.h"
#include "core/string_class.h"
#include "games/slots/fruit/fruit_feature.h"
#include "games/slots/fruit/slots_mari_hk_main_view.h"
#include "hub/game_host.h"
#include "hub/screen_names.h"
#include "journeys/fruit_journey.h"
#include "sandbox/services/fruit_double_up.h"
#include "sandbox/services/second_fruit_machine_service.h"

namespace {

using sandbox::SecondFruitMachineService;

struct SecondFruitMachine : FruitJourney {
    SecondFruitMachine() : FruitJourney("tileSlotsHK", SecondFruitMachineService::audience) {}

    // Looked up again at each call, since leaving and entering may bring another view. The result
    // is not checked for null, so call it only while the page is open.
    SlotsMariHKMainView& page()
    {
        return *qobject_cast<SlotsMariHKMainView*>(GameHost::Instance().viewOf({GameEnum::SlotsHK}));
    }
    // The first frames let a tapped play begin; without them the page might not be spinning yet
    // and the wait would end at once. Reaching the limit does not fail the test, so a test that
    // depends on the end must check isSpinning itself.
    void playOut(double limit = 20)
    {
        frames(3);
        waitUntil([&] { return !page().isSpinning(); }, limit);
        wait(0.2);
    }
    // The result has to be set before the tap that asks for it. A colour, follow-up rounds or a
    // lucky cell are set by the caller beforehand, for the same reason.
    void playRound(int result)
    {
        machine.nextResult = result;
        tap("play");
        playOut();
    }
    // Entered into a room of that currency, with one credit on slot 7.
    void enterWithAStake(const QString& currency = "currencyMain")
    {
        openPage();
        enterAndBuyIn(currency);
        tap("fruitSlot7");
    }
    // Plays into the tapping bonus, and says whether it opened.
    bool openBonus()
    {
        machine.nextResult = bonusCell;
        tap("play");
        return waitFor("tapBonus", 10);
    }
    // A play that the room refuses, and its message, which is then dismissed.
    void playRefused(int code, const QString& message)
    {
        sandbox.game.failNext("xhk", 2, code, message);
        tap("play");
        wait(1);
        EXPECT_TRUE(sees(message));
        tapAndRest("ok");
    }
    // Type 2 is the play. The other xhk requests in these tests are 0 to enter, 3 to double up, 6
    // to tap in the bonus and 99 to ask for the room's present state. The comparisons are of raw
    // JSON, so the order of fields counts, and so does the room id being text here but a number in
    // type 99.
    QString lastPlay() const { return sandbox.game.lastRequest("xhk", 2); }

    static constexpr int bonusCell = 12;

    // The base class is built first, so its sandbox already exists when this is bound. Values set
    // through it reach the very service that answers the page.
    SecondFruitMachineService& machine = sandbox.service<SecondFruitMachineService>();
};

TEST_F(SecondFruitMachine, ColourBetsAndBetsThatStandOnTheSlots)
{
    openPage();
    EXPECT_EQ(sandbox.game.requestCount("xhk", 0), 0) << "the room waits for the player's choice";
    enterAndBuyIn();
    const Money start = user().m;
    tap("fruitSlot7");
    tap("fruitSlot7");
    tap("colourSlot0");
    EXPECT_EQ(textOf("colourBet0"), "10") << "an empty colour slot takes ten at once";
    tap("colourSlot0");
    EXPECT_EQ(textOf("colourBet0"), "11");
    // Two credits on slot 7 and eleven on the colour, at 100 each, are gone from the client's
    // balance before any play is sent.
    EXPECT_EQ(user().m, start - 13 * 100);
    shot("hk_1_bets");
    EXPECT_FALSE(isShown("potProgress")) << "until the pot says how full it is";
    machine.nextColour = 3; // red
    playRound(1);           // Apple
    EXPECT_TRUE(isShown("potProgress"));
    EXPECT_TRUE(textOf("potPercent").endsWith('%'));
    EXPECT_EQ(lastPlay(),
              R"({"roomId":"811","slotBets":[{"slotId":7,"credit":2}],"slotColorBets":[{"slotId":0,"credit":11}]})");
    // Two credits on Apple at 5 make 10, and eleven on red at 3 make 33.
    EXPECT_EQ(textOf("fruitWin"), "43");
    EXPECT_EQ(textOf("fruitBet7"), "2") << "the bets stand";
    EXPECT_EQ(textOf("fruitTotalBet"), "13") << "every credit that the next play sends";
    expectBalancesAsTheServer();
    shot("hk_2_won");

    // Adds to the two credits still standing, so the next request carries 3 on slot 7 and the same
    // 11 on the colour.
    tap("fruitSlot7");
    machine.nextColour = 1; // green, which nothing is on
    playRound(5);
    EXPECT_EQ(lastPlay(),
              R"({"roomId":"811","slotBets":[{"slotId":7,"credit":3}],"slotColorBets":[{"slotId":0,"credit":11}]})");
    EXPECT_EQ(textOf("fruitWin"), "0");
    expectBalancesAsTheServer();

    playRound(3); // nothing placed: the standing bets go again
    EXPECT_EQ(sandbox.game.requestCount("xhk", 2), 3);
    expectBalancesAsTheServer();

    tap("cancelBets");
    EXPECT_EQ(textOf("fruitBet7"), "0");
    tap("betAll");
    EXPECT_EQ(textOf("colourBet2"), QString::number(SecondFruitMachineService::mainPrice));
}

TEST_F(SecondFruitMachine, AWholeRoundInTheSecondCurrency)
{
    openPage();
    enterAndBuyIn("currencySecond");
    const Money main = user().m;
    const Money second = user().mk;
    tap("fruitSlot7");
    tap("colourSlot0");
    // One credit on slot 7 and ten on the colour, at 1000 each.
    EXPECT_EQ(user().mk, second - 11 * 1000) << "the credits come off the second balance";
    machine.nextColour = 3;
    // The round with result 6 is followed by two more, whose results are 1 and 5.
    machine.nextTurns = QList<int>{1, 5};
    playRound(6);
    EXPECT_EQ(lastPlay(),
              R"({"roomId":"812","slotBets":[{"slotId":7,"credit":1}],"slotColorBets":[{"slotId":0,"credit":10}]})");
    shot("hk_second_currency_round");
    expectBalancesAsTheServer();
    const XHK2_Response& round = *machine.seatOf(account().user.userId)->lastRound;
    ASSERT_EQ(round.turns.size(), 2);
    // Copied out now, because the bonus play below gives the seat another last round. The expected
    // text comes from the service, as the win includes the colour of that follow-up round.
    const Money lastWin = round.turns.last().win;
    EXPECT_EQ(textOf("fruitWin"), QString::number(lastWin)) << "the win of the round shown last, its colour too";
    EXPECT_EQ(isUsable("big"), lastWin > 0) << "and it may be doubled";
    EXPECT_FALSE(isShown("potProgress")) << "no pot fills from the second currency";

    ASSERT_TRUE(openBonus());
    // This tap only starts the bonus; the one after it collects the 3 credits.
    tapAndRest("tapBonus");
    machine.nextTap = 3;
    tap("tapBonus");
    wait(machine.bonusSeconds + 1);
    EXPECT_EQ(page().state(), SlotsMariHKMainView::SlotHKState::Bet);
    EXPECT_EQ(user().m, main) << "the main balance is not touched";
    EXPECT_NE(user().mk, second);
    expectBalancesAsTheServer();
}

TEST_F(SecondFruitMachine, FollowUpRoundsAndTheLuckyRing)
{
    enterWithAStake();
    tap("fruitSlot4");
    machine.nextTurns = QList<int>{1, 10};
    machine.nextResult = 6;
    tap("play");
    wait(5);
    // Follow-up rounds belong to the same play, so the page stays busy until the last of them has
    // been shown.
    EXPECT_TRUE(page().isSpinning()) << "the follow-up rounds are being shown";
    playOut(30);
    // The Apple round before it pays 5 for the credit on slot 7. A running sum would show more
    // than 20.
    EXPECT_EQ(textOf("fruitWin"), "20") << "the last round's win";
    expectBalancesAsTheServer();

    // Result 0 leads on to the lucky ring, where cell 7 pays the one credit on Apple five times.
    // The bets still stand from the play before.
    machine.nextDainhan = 7; // Apple
    playRound(0);
    EXPECT_EQ(textOf("fruitWin"), "5");
    expectBalancesAsTheServer();
    shot("hk_3_lucky");
}

TEST_F(SecondFruitMachine, TheTappingBonusEndsByThePushByItsCountdownOrByALateTap)
{
    enterWithAStake();
    ASSERT_TRUE(openBonus());
    shot("hk_4_bonus");
    tapAndRest("tapBonus");
    // The state changes on the first tap, before any credit is collected.
    EXPECT_EQ(page().state(), SlotsMariHKMainView::SlotHKState::SCBB);
    for (int tap = 0; tap < 3; ++tap) {
        machine.nextTap = 2;
        // The loop counter hides the method of the same name, hence the explicit this.
        this->tap("tapBonus");
        wait(1.2);
    }
    // Three taps at 2 credits each; the tap that started the bonus adds nothing.
    EXPECT_EQ(textOf("fruitWin"), "6");
    EXPECT_EQ(textOf("tapWon"), "6") << "the bonus says what it collected";
    shot("hk_5_tapping");
    // The taps above have used up part of the countdown, so a full length from here surely passes
    // its end.
    wait(machine.bonusSeconds);
    EXPECT_EQ(page().state(), SlotsMariHKMainView::SlotHKState::Bet);
    EXPECT_FALSE(page().isSpinning()) << "the push ended it";
    EXPECT_TRUE(isUsable("big")) << "what the bonus collected may be doubled";
    expectBalancesAsTheServer();

    // A bonus whose push never comes: the room is asked after its countdown.
    ASSERT_TRUE(openBonus());
    tapAndRest("tapBonus");
    // Refuses only the next tap. The button must go at once, yet the page may not offer a new play
    // until the end of the bonus is confirmed.
    sandbox.game.scriptNext("xhk", 6, [](const sandbox::Call& call) { call.fail(1005, "The time is up"); });
    tap("tapBonus");
    wait(0.5);
    EXPECT_FALSE(isShown("tapBonus")) << "a late tap closes the bonus";
    EXPECT_TRUE(page().isSpinning()) << "until the push or the room says it is over";
    wait(machine.bonusSeconds);
    playOut();
    EXPECT_FALSE(page().isSpinning());
    expectBalancesAsTheServer();
}

TEST_F(SecondFruitMachine, ABonusStillOpenReopensOnEnteringAndAutoPlayWaitsForItsEnd)
{
    enterWithAStake();
    ASSERT_TRUE(openBonus());
    // The bonus belongs to the seat in the room, not to the page. Leaving hides it here, and
    // entering the room again brings it back without a new play.
    tapAndRest("leaveGame");
    EXPECT_FALSE(isShown("tapBonus"));
    tapAndRest("tileSlotsHK");
    tap("currencyMain");
    tapAndRest("enterRoom");
    ASSERT_TRUE(waitFor("tapBonus")) << "the room's open bonus";
    EXPECT_TRUE(isShown("play"));
    // Holding the button must do nothing now, since a play sent during an open bonus would be
    // refused.
    holdPlay();
    EXPECT_FALSE(page().isAutoPlay()) << "auto play waits for the bonus to end";
    tapAndRest("tapBonus");
    wait(machine.bonusSeconds + 1);
    EXPECT_EQ(page().state(), SlotsMariHKMainView::SlotHKState::Bet);
    expectBalancesAsTheServer();
}

TEST_F(SecondFruitMachine, AutoPlayTapsThroughTheBonusAndPlaysOnAfterItsEnd)
{
    enterWithAStake();
    machine.nextResult = bonusCell;
    holdPlay();
    ASSERT_TRUE(waitUntil([&] { return page().state() == SlotsMariHKMainView::SlotHKState::SCBB; }, 10))
        << "auto play starts the bonus";
    wait(1);
    EXPECT_GT(sandbox.game.requestCount("xhk", 6), 0) << "and taps";
    // The single play is the one that opened the bonus; until it ends, auto play sends taps
    // instead.
    EXPECT_EQ(sandbox.game.requestCount("xhk", 2), 1) << "no play while the bonus is open";
    ASSERT_TRUE(waitUntil([&] { return sandbox.game.requestCount("xhk", 2) > 1; }, machine.bonusSeconds + 5))
        << "the push ends it and auto play goes on";
    EXPECT_TRUE(page().isAutoPlay());
    EXPECT_FALSE(isShown("ok"));

    // A late tap and a countdown with no push after it: the room's answer lets auto play go on.
    machine.pushesBonusEnd = false;
    machine.nextResult = bonusCell;
    ASSERT_TRUE(waitUntil([&] { return page().state() == SlotsMariHKMainView::SlotHKState::SCBB; }, 20));
    // Counted while the bonus is open, so any higher count later proves that auto play went on by
    // itself.
    const int plays = sandbox.game.requestCount("xhk", 2);
    sandbox.game.scriptNext("xhk", 6, [](const sandbox::Call& call) { call.fail(1005, "The time is up"); });
    // Without a push the page first lets the countdown run out, then waits pushWait, and only then
    // asks the room. The limit has to cover both, with some time to spare.
    ASSERT_TRUE(waitUntil([&] { return sandbox.game.requestCount("xhk", 2) > plays; },
                          machine.bonusSeconds + SlotsMariHKMainView::pushWait + 5));
    EXPECT_TRUE(page().isAutoPlay());
    EXPECT_FALSE(isShown("ok"));
    tap("play");
    playOut();
    // The last automatic play may itself have opened a bonus. This wait outlasts its countdown and
    // the question to the room, so the balances are compared at rest.
    wait(machine.bonusSeconds + SlotsMariHKMainView::pushWait + 2);
    expectBalancesAsTheServer();
}

TEST_F(SecondFruitMachine, ARefusalOfASecondPlayLeavesTheBonusAndAutoPlayAlone)
{
    // Across a re-join, the play lost with the connection may still reach the room and open the bonus, and the
    // one sent after the re-join is then refused.
    enterWithAStake();
    machine.nextResult = bonusCell;
    // Scripting a call replaces the normal handling, so serve is called by hand. The room really
    // plays the round and opens the bonus, and then the same call is refused as well. The page
    // therefore meets a refusal while its bonus is already open, and must neither show a message
    // nor stop auto play.
    sandbox.game.scriptNext("xhk", 2, [this](const sandbox::Call& call) {
        sandbox.game.serve(call);
        call.fail(sandbox::GameServer::refused, "The bonus is still open");
    });
    holdPlay();
    ASSERT_TRUE(waitUntil([&] { return page().state() == SlotsMariHKMainView::SlotHKState::SCBB; }, 10));
    EXPECT_FALSE(isShown("ok"));
    EXPECT_TRUE(page().isAutoPlay());
    ASSERT_TRUE(waitUntil([&] { return sandbox.game.requestCount("xhk", 2) > 1; }, machine.bonusSeconds + 5))
        << "auto play goes on after the bonus";
    tap("play");
    playOut();
    wait(machine.bonusSeconds + SlotsMariHKMainView::pushWait + 2);
    expectBalancesAsTheServer();
}

TEST_F(SecondFruitMachine, ACountdownWithNoPushAfterItAsksTheRoom)
{
    // Set before the bonus opens, so that its end can be learnt only by asking the room.
    machine.pushesBonusEnd = false;
    enterWithAStake();
    ASSERT_TRUE(openBonus());
    tapAndRest("tapBonus");
    machine.nextTap = 4;
    tap("tapBonus");
    wait(machine.bonusSeconds);
    EXPECT_FALSE(isShown("tapBonus")) << "the countdown closed the bonus";
    // The countdown alone closes the button but sends nothing yet: the push is given pushWait
    // seconds to arrive first.
    EXPECT_EQ(sandbox.game.requestCount("xhk", 99), 0);
    wait(SlotsMariHKMainView::pushWait + 1);
    EXPECT_EQ(sandbox.game.lastRequest("xhk", 99), R"({"roomId":811})");
    EXPECT_FALSE(page().isSpinning()) << "the room's answer frees the page";
    EXPECT_TRUE(isUsable("big")) << "the bonus's credits may be doubled";
    // The push arrives after the room's answer has already settled the bonus. It must not end
    // anything twice or start another play.
    sandbox.game.push("mni", 1, MiniGameTimeout{"xhk", 811, "tap-1"});
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("xhk", 2), 1) << "a push with no bonus open changes nothing";
    expectBalancesAsTheServer();
}

TEST_F(SecondFruitMachine, DoublesUpRefusesAndRejoinsInTheSecondCurrency)
{
    addScreen(ScreenName::cashIn);
    enterWithAStake("currencySecond");
    tap("fruitSlot7");
    // Two credits on slot 7 at 5 each.
    playRound(2); // 10 credits
    ASSERT_EQ(textOf("fruitWin"), "10");
    tap("stakeMinus");
    EXPECT_EQ(textOf("fruitWin"), "9");
    tap("stakePlus");
    // One step up from 9 goes to 20, twice the win of 10, and not back to 10.
    EXPECT_EQ(textOf("fruitWin"), "20");
    // A draw of 8 counts as big. It doubles the stake of 20 to 40 here, and the same draw loses
    // the tap on small further down.
    machine.nextDraw = 8;
    tap("big");
    EXPECT_EQ(sandbox.game.lastRequest("xhk", 3), R"({"roomId":"812","big":1,"credit":20})");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "40");
    expectBalancesAsTheServer();

    // The win of 40 has not been collected or lost yet, so the re-join must bring back the offer
    // to double it.
    dropAndResume();
    wait(2);
    EXPECT_EQ(sandbox.game.lastRequest("xhk", 99), R"({"roomId":812})");
    EXPECT_TRUE(isUsable("small")) << "the double-up is still offered after the re-join";
    machine.nextDraw = 8;
    tap("small");
    playOut();
    EXPECT_EQ(textOf("fruitWin"), "0");
    EXPECT_EQ(textOf("fruitBet7"), "0") << "a lost double-up clears the bets";
    expectBalancesAsTheServer();

    tap("fruitSlot7");
    playRefused(3, "Not enough money for these credits");
    // Code 3 also leads the player to the cash-in page; it is counted before the other codes are
    // tried.
    EXPECT_EQ(opened[ScreenName::cashIn], 1);
    playRefused(4, "Please buy credits before you play");
    playRefused(9, "The machine is resting");
    EXPECT_EQ(user().mk, account().user.mk) << "the credits taken as they were placed came back";
    playRefused(9, "The machine is resting"); // nothing placed: a repeat, for which nothing was taken
    EXPECT_EQ(user().mk, account().user.mk) << "so nothing comes back when it is refused";
    EXPECT_TRUE(isUsable("play"));

    tapAndRest("leaveGame");
    EXPECT_EQ(sandbox.game.lastRequest("rom", 8), R"({"roomId":812})");
    EXPECT_FALSE(isShown("play"));
}

TEST_F(SecondFruitMachine, ARoundThatCannotBeShownEndsAtOnceWithTheServersBalances)
{
    openPage();
    enterAndBuyIn();
    // Each case spoils one value and leaves the fields it does not name at their defaults.
    struct Case {
        const char* what;
        XHK2_Response round;
    } cases[] = {
        {"a cell past the ring", {.result = 24, .win = 5}},
        {"a colour past its ring", {.result = 1, .win = 5, .colorResult = 99}},
        {"a win below nothing", {.result = 1, .win = -5}},
        {"a lucky cell past the lucky ring", {.result = 0, .dainhan = 99, .win = 5}},
        {"a follow-up round that cannot be shown", {.result = 6, .turns = {{.result = -4}}}},
    };
    for (Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A credit is placed in every case, so the client's balance is already below the server's
        // when the bad round comes.
        tap("fruitSlot7");
        sandbox.game.scriptNext("xhk", 2, [&](const sandbox::Call& call) {
            // Filled in when the play arrives, not when the case is written. The script answers in
            // place of the room, so the account is never charged, and the client has to take over
            // these balances to win its credit back. Follow-up rounds carry balances of their own
            // and need the same.
            each.round.user = sandbox::fruitBalances(account());
            each.round.moneyAfterBet = account().user.m;
            for (XHK2_Response& turn : each.round.turns)
                turn.user = each.round.user, turn.moneyAfterBet = account().user.m;
            call.reply(each.round);
        });
        tap("play");
        playOut();
        EXPECT_FALSE(page().isSpinning()) << "the page is free";
        expectBalancesAsTheServer();
    }
}

TEST_F(SecondFruitMachine, ARoomWithNoPriceIsNotBoughtIntoAndTheSessionsRoomIsRejoinedInAnyLetterCase)
{
    openPage();
    // The answer names the room but leaves the price at its default.
    sandbox.game.scriptNext("xhk", 0, [](const sandbox::Call& call) { call.reply(XHK0_Response{.roomId = 811}); });
    tapAndRest("enterRoom");
    EXPECT_TRUE(sees("This room offers no credit price"));
    EXPECT_FALSE(isShown("buyIn"));
    tapAndRest("ok");
    tapAndRest("leaveGame");

    // The code is in capitals here while the requests use small letters. A session that already
    // has a room goes straight there from the tile, with no choice of currency.
    clientConfigs().setGameId("XHK");
    clientConfigs().RoomId = 811;
    tapAndRest("tileSlotsHK");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("xhk", 99), R"({"roomId":811})");
}

TEST_F(SecondFruitMachine, TheRepeatCountsTheColoursARefusedDoubleUpComesBackAndLeavingMidRoundSettles)
{
    // One credit on slot 7 and ten on the colour cost 11 of the 15. The repeat needs 11 again with
    // only 4 left, so the client stops it and the count of plays stays at 1.
    account().user.m = 1500; // 15 credits at 100
    enterWithAStake();
    tap("colourSlot0");
    machine.nextColour = 1; // green, which nothing is on
    playRound(5);           // nothing on Watermelon: 4 credits are left
    ASSERT_EQ(textOf("fruitCredits"), "4");
    tap("play");
    wait(0.5);
    EXPECT_TRUE(sees("You do not have enough")) << "the repeat costs 11 credits, its colour too";
    EXPECT_EQ(sandbox.game.requestCount("xhk", 2), 1);
    tapAndRest("ok");

    tap("cancelBets");
    tap("fruitSlot7");
    playRound(1); // Apple: 5 credits
    ASSERT_TRUE(isUsable("big"));
    sandbox.game.failNext("xhk", 3, 1, "The double-up is closed");
    tap("big");
    wait(1);
    EXPECT_TRUE(sees("The double-up is closed"));
    tapAndRest("ok");
    EXPECT_TRUE(isUsable("big")) << "a refused double-up is offered again";

    // The page is left before the win has been shown. The client must still end at the balance of
    // a round that the server has already settled.
    machine.nextResult = 1;
    tap("play");
    wait(1);
    ASSERT_TRUE(page().isSpinning());
    tapAndRest("leaveGame");
    EXPECT_EQ(sandbox.game.lastRequest("rom", 8), R"({"roomId":811})") << "sent mid-round too";
    EXPECT_FALSE(isShown("play"));
    expectBalancesAsTheServer();
}

TEST_F(SecondFruitMachine, ShowsItsFiguresOnlyWhereTheServerLetsIt)
{
    for (const bool shows : {true, false}) {
        SCOPED_TRACE(shows);
        // Set before the page opens. The client is closed after each pass, so that the second
        // setting meets a fresh start.
        settings["IsShowWinUserMoney"] = shows;
        openPage();
        enterAndBuyIn();
        for (const char* name : {"winUserMoney", "loseUserMoney", "potPosition", "creditsBox", "totalBetBox"})
            EXPECT_EQ(isShown(name), shows) << name;
        closeClient();
    }
}

TEST_F(SecondFruitMachine, ReadsInTheSecondLanguage)
{
    language = "ca";
    openPage();
    shot("hk_ca_1_rooms");
    enterAndBuyIn();
    tap("fruitSlot7");
    tap("colourSlot2");
    ASSERT_TRUE(openBonus());
    shot("hk_ca_2_bonus");
}

TEST_F(SecondFruitMachine, BalancesHoldOverTwoHundredRoundsThroughDrops)
{
    // Shortened so that bonuses met along the way do not stretch out two hundred rounds.
    machine.bonusSeconds = 3;
    enterWithAStake();
    tap("fruitSlot6");
    tap("colourSlot1");
    holdPlay();
    int played = 0;
    // The loop ends on plays sent, not on its own counter, as one pass may see more than one play
    // go out.
    for (int round = 0; played < 200; ++round) {
        const int before = sandbox.game.requestCount("xhk", 2);
        ASSERT_TRUE(waitUntil([&] { return sandbox.game.requestCount("xhk", 2) > before; }, 40));
        played = sandbox.game.requestCount("xhk", 2);
        // Drops come on passes 1, 4, 7 and so on. Odd ones wait 3.9 seconds and even ones 1.2, so
        // the connection is lost at different points of a round.
        if (round % 3 == 1) {
            wait(round % 2 == 0 ? 1.2 : 3.9);
            dropAndResume();
        }
        // A drop may end auto play. It is started again only in the betting state, because holding
        // the button during a bonus has no effect.
        if (!page().isAutoPlay() && page().state() == SlotsMariHKMainView::SlotHKState::Bet)
            holdPlay();
    }
    tap("play");
    playOut(40);
    wait(machine.bonusSeconds + 5);
    expectBalancesAsTheServer();
}

} // namespace
