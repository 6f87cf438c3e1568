/*
 * Plays the Tai Xiu table by taps and compares what the client draws with what the sandbox server
 * holds, through whole rounds, refused bets, two currencies, jackpots and dropped connections.
 * Most tests sit down with the bots silent, set the dice and place the opposing bets by hand, so
 * every sum can be worked out beforehand. The table cases near the end each bring the room to one
 * moment and compare the single line from look() with an expected text. Waits are tuned to the ten
 * seconds between the start of the paying step and the announcement of a win.
 */
#include "config/client_configs.h"
#include "core/string_class.h"
#include "engine/widgets/picture.h"
#include "games/taixiu/mini_tai_xiu_main_view.h"
#include "hub/top_manager.h"
#include "journeys/tai_xiu_journey.h"
#include "network/jps.h"
#include "network/lgi.h"
#include "sandbox/connection.h"
#include "session/network_processor.h"

namespace {

struct TaiXiu : TaiXiuJourney {
    // Reads each face from the last character of its picture's source, so the picture names must
    // go on ending in the digit. A hidden die adds nothing, and an empty text therefore means that
    // no die is shown.
    QString dice()
    {
        QString values;
        for (const char* die : {"die0/face", "die1/face", "die2/face"})
            values += isShown(die) ? qobject_cast<Picture*>(driver.find(die))->source().right(1) : "";
        return values;
    }
    // What the table draws of the shown room, in one line.
    QString look()
    {
        const auto winner = [&] {
            return isShown("big/winMark") ? "big" : isShown("small/winMark") ? "small" : "none";
        };
        // Counts the unbroken run from round0 and stops at the first hidden dot, or at sixteen.
        int dots = 0;
        while (dots < 16 && isShown(QString("round%1").arg(dots)))
            ++dots;
        // The room data belongs to the main view, an ancestor of the table item, so the walk goes
        // up through the parents. With no such window the stored count is -1, which differs from
        // the 0 of an empty history.
        QQuickItem* window = driver.find("table");
        while (window && !qobject_cast<MiniTaiXiuMainView*>(window))
            window = window->parentItem();
        // The stored count is that of the main room whichever room is shown. The six texts go into
        // one arg() call, so a percent sign inside one of them cannot be taken for a later
        // placeholder.
        return QString("dice=%1 sum=%2 win=%3 panel=%4 entries=%5/%6 dots=%7 stored=%8")
            .arg(dice(), isShown("diceSum") ? label("diceSum") : "-", winner(),
                 isShown("confirmBet") ? "open" : "closed", textOf("betBig"), textOf("betSmall"))
            .arg(dots)
            .arg(window ? qobject_cast<MiniTaiXiuMainView*>(window)->entity().room(TXMRoomId::Kim).History.size() : -1);
    }
};

TEST_F(TaiXiu, AWholeRoundByTaps)
{
    sitDown();
    EXPECT_EQ(label("roundId"), "#" + table.roundId());
    EXPECT_EQ(label("countdown"), "29");
    EXPECT_EQ(label("tableBalance"), "12.450.000");

    tap("betBig");
    EXPECT_FALSE(isShown("key0")) << "the presets show first";
    // Presets add up: two taps of 10.000 make 20.000.
    tap("preset2");
    tap("preset2");
    EXPECT_EQ(textOf("betBig"), "20.000");
    shot("taixiu_1_betting");
    tap("confirmBet");
    // Deliberately less than the player's 20'000. The 5'000 left without an opponent is what the
    // balancing step gives back, taking the balance from 12.430.000 to 12.435.000.
    table.placeBotBet(TXMRoomId::Kim, TXMSide::Small, 15'000);
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("txm", 3),
              R"({"roomId":696969,"slotId":0,"userId":"1001","bet":20000,"moneyType":0})");
    EXPECT_EQ(label("big/ownBet") + " " + label("big/totalBet") + " " + label("small/totalBet"),
              "20.000 20.000 15.000");
    EXPECT_EQ(label("small/betCount"), "1");
    EXPECT_EQ(label("tableBalance"), "12.430.000");

    // Chosen before the roll, this leaves the bowl over the dice, so the sum stays hidden until
    // the round opens it or the player moves it far enough.
    tap("openByHand");
    table.nextDice = {4, 5, 5};
    waitForStep(TXMState::Balance);
    tap("betBig");
    EXPECT_FALSE(isShown("confirmBet"));
    EXPECT_EQ(textOf("betBig"), "Waiting");
    shot("taixiu_2_balancing");

    waitForStep(TXMState::Pay);
    wait(0.6);
    EXPECT_EQ(label("big/totalBet"), "15.000");
    EXPECT_TRUE(sees("Refund 5.000 Gem"));
    shot("taixiu_3_rolling");
    wait(3);
    drag("bowl", 130, -60);
    // The drag counts y downwards, as the scene does, while offsetOf counts it upwards, so -60
    // reads as 60.
    EXPECT_EQ(offsetOf(driver.find("bowl")), QPointF(130, 60));
    drag("bowl", 2000, 0);
    EXPECT_EQ(offsetOf(driver.find("bowl")).x(), 330) << "it stays on the felt, clear of the close button";
    EXPECT_EQ(dice(), "455");
    EXPECT_FALSE(isShown("diceSum"));
    shot("taixiu_4_bowl");

    // The waits since the paying step began now add up to 0.6 + 3 + 5.6 = 9.2 seconds, and the 0.9
    // below makes 10.1. The two balance checks thus stand on either side of the ten seconds; a
    // longer wait in between would spoil the first.
    wait(5.6);
    EXPECT_EQ(label("diceSum"), "14");
    EXPECT_TRUE(isShown("big/winMark") && !isShown("small/winMark"));
    EXPECT_EQ(label("tableBalance"), "12.435.000") << "the win is announced only after ten seconds";
    wait(0.9);
    // The matched 15.000 comes back doubled: 12.435.000 + 30.000.
    EXPECT_EQ(label("tableBalance"), "12.465.000");
    EXPECT_TRUE(sees("Win 30.000 Gem"));
    EXPECT_EQ(label("winStreakCount"), "1");
    shot("taixiu_5_paid");

    waitForStep(TXMState::NewRound);
    // Two zero bets joined, then a space and the countdown.
    EXPECT_EQ(label("big/totalBet") + label("big/ownBet") + " " + label("countdownSmall"), "00 00:03");
    EXPECT_FALSE(isShown("winMark") || isShown("diceSum"));
    shot("taixiu_6_next_round");
    waitForStep(TXMState::Bet);
    // The dice are appended to the entry's text, so equality also proves that none is left on the
    // table.
    EXPECT_EQ(textOf("betBig") + dice(), "Input bet");
}

TEST_F(TaiXiu, TheNumberPadAndWhatItRefuses)
{
    language = "ca";
    sitDown();
    tap("betSmall");
    tap("confirmBet");
    EXPECT_TRUE(isShown("confirmBet")) << "nothing to confirm yet";
    tap("betOther");
    // The entry goes 1, 12, 12.000 and, after the delete, 1.200.
    for (const char* key : {"key1", "key2", "key000", "keyDelete"})
        tap(key);
    EXPECT_EQ(textOf("betSmall"), "1.200");
    // Only five of the seven presses count. They bring 1.200 to 1.2 x 10^18, and a sixth would
    // make 1.2 x 10^21, above the 9.2 x 10^18 or so that a signed 64-bit number can hold.
    for (int i = 0; i < 7; ++i)
        tap("key000");
    EXPECT_EQ(textOf("betSmall"), "1.200.000.000.000.000.000");
    tap("tableChat");
    wait(0.5);
    shot("taixiu_number_pad_chat_ca");
    tap("close");
    tap("betAll");
    EXPECT_EQ(textOf("betSmall"), "12.450.000");
    tap("cancelBet");
    tap("cancelBet");
    EXPECT_FALSE(isShown("confirmBet"));

    // The two amounts stand on either side of the smallest bet: 4 closes the panel without a
    // request, 5 is sent.
    bet("betBig", 4);
    EXPECT_FALSE(isShown("confirmBet"));
    EXPECT_EQ(sandbox.game.requestCount("txm", 3), 0);
    bet("betBig", 5);
    EXPECT_EQ(sandbox.game.requestCount("txm", 3), 1);
}

TEST_F(TaiXiu, TheOtherCurrencyAndABetBeyondTheBalance)
{
    sitDown();
    tap("betBig");
    tap("preset0");
    tap("roomSecond");
    EXPECT_FALSE(isShown("confirmBet")) << "an amount of one currency is not carried into the other";
    EXPECT_EQ(label("tableBalance"), "86.000");

    // One more than the balance of 86.000, which brings up the offer to top up.
    bet("betSmall", 86'001);
    wait(0.5);
    EXPECT_EQ(textOf("ok") + "/" + textOf("cancel"), "Top up/Later");
    tap("cancel");
    wait(0.5);
    bet("betSmall", 6'000);
    EXPECT_EQ(sandbox.game.lastRequest("txm", 3),
              R"({"roomId":969696,"slotId":1,"userId":"1001","bet":6000,"moneyType":1})");
    // The 6'000 bet leaves 80'000, and the bot matches it on big. The dice 1, 2 and 3 make 6,
    // which is small, so the payout of 12'000 gives 92'000.
    table.placeBotBet(TXMRoomId::KimKhoa, TXMSide::Big, 6'000);

    // Leaving the second room before its result makes it the hidden one when the payout arrives.
    tap("roomMain");
    table.nextDice = {1, 2, 3};
    waitForStep(TXMState::Pay);
    EXPECT_EQ(clientConfigs().User->money_k(), 92'000) << "the hidden room's payout counts too";
    tap("roomSecond");
    EXPECT_EQ(dice() + " " + label("diceSum") + " " + label("tableBalance"), "123 6 92.000");
    EXPECT_TRUE(isShown("small/winMark") && isShown("round0") && !isShown("round15"));
}

TEST_F(TaiXiu, OnlyARefusedBetOffersToTopUp)
{
    table.botsPlay = false;
    startLoggedIn();
    frames(10);
    // The failure must be scripted before the window opens, because it answers the request for
    // entry; sitDown() would have opened the window already. It carries the code for too little
    // money on purpose: outside a bet that code must not bring the offer to top up.
    sandbox.game.failNext("txm", 0, ErrorMessage::notEnoughMoney, "The room is closed");
    TopManager::ShowGameMiniTaiXiu();
    waitFor("betBig");
    wait(0.5);
    EXPECT_TRUE(sees("The room is closed"));
    EXPECT_TRUE(isShown("ok"));
    EXPECT_FALSE(isShown("cancel")) << "the window's own failures have one button";
}

TEST_F(TaiXiu, ResumingDrawsTheRoundAsItStands)
{
    sitDown();
    bet("betBig", 700);
    dropAndResume("txm");
    EXPECT_EQ(label("big/ownBet"), "700");
    EXPECT_TRUE(sandbox.game.lastRequest("cha", 1).contains("696969")) << "the chat stays in the shown room";

    // No one bets against the 700, so all of it is refunded. The dice make 13, a win for big, yet
    // the balance is simply back at 12.450.000.
    table.nextDice = {6, 6, 1};
    waitForStep(TXMState::Balance);
    dropAndResume("txm");
    ASSERT_EQ(table.step(), TXMState::Pay);
    EXPECT_EQ(dice() + " " + label("tableBalance"), "661 12.450.000");
    EXPECT_FALSE(isShown("diceSum") || isShown("winMark")) << "a room entered while paying shows its dice alone";
}

TEST_F(TaiXiu, TheWaitAfterAPayoutTouchesNeitherTheNextRoundNorTheNextPlayer)
{
    // A paying step of three seconds ends well before the ten-second wait for the announcement, so
    // that wait runs on into the next round. The bet made after eleven seconds shows whether its
    // end has cleared anything there.
    table.seconds.pay = 3;
    sitDown();
    waitForStep(TXMState::Pay);
    wait(11);
    bet("betBig", 50);
    EXPECT_EQ(label("big/ownBet"), "50");

    // The matched 50 would win 100. Logging out while that announcement is pending must cancel it,
    // which the last wait outlasts.
    table.placeBotBet(TXMRoomId::Kim, TXMSide::Small, 50);
    table.nextDice = {6, 6, 6};
    waitForStep(TXMState::Pay);
    NetworkProcessor::LogoutPlayer();
    wait(10.5);
    EXPECT_FALSE(isShown("betBig") || sees("Win 100"));
}

TEST_F(TaiXiu, ABetThatComesBehindItsPayoutDoesNotUndoIt)
{
    sitDown();
    // Sent first, but the payout after it is a priority frame and is handed out before it. The
    // cash of 1 is then the older figure and must not replace the 500.
    server().push("txm", 3, TXM3_Response{.userId = "1001", .cash = 1, .roomId = TXMRoomId::Kim});
    // A die shows 1 to 6, so 0 and 7 spoil the whole throw and the valid 2 is not drawn either.
    sandbox.game.pushJson("txm", 5, R"({"result":[0,7,2],"user":{"money":500},"roomId":696969})");
    wait(3);
    EXPECT_EQ(clientConfigs().User->money(), 500);
    EXPECT_EQ(dice(), "") << "what is no throw is not drawn";
}

// A payout is a priority frame and is handed out before ordinary frames that came before it. Whatever comes second off
// the wire holds the server's balance, whichever of the two is handed out first.
TEST_F(TaiXiu, APayoutAndAnOlderMessageInOneWriteLeaveTheNewerBalance)
{
    // The two balances differ by exactly the winMoney: 7594321 + 118800 = 7713121. Both figures
    // are replaced below to suit the order of each case.
    const QByteArray pay = R"({"result":[6,6,5],"bigOrSmall":0,"user":{"money":7713121,"money_k":86000},)"
                           R"("winMoney":118800,"roomId":696969,"roundId":"r1"})";
    const QByteArray refund = R"({"user":{"userId":"1001","userName":"player01","m":7594321,"mk":86000},)"
                              R"("refundMoney":40000,"roomId":696969})";
    struct Case {
        const char* name;
        bool refundFirst;
        bool viaResume;
    };
    for (const Case& each : {Case{"refund, then pay", true, false}, Case{"pay, then refund", false, false},
                             Case{"resume, then pay", true, true}, Case{"pay, then resume", false, true}}) {
        SCOPED_TRACE(each.name);
        sitDown();
        const Money older = 7'594'321, newer = 7'713'121;
        const auto frame = [](const sandbox::Connection& to, const char* code, int type, int senderId,
                              const QByteArray& data) {
            return MessagePacket{
                .Code = code, .Type = type, .senderid = senderId, .Content = sandbox::successJson(data)}
                .Pack(to.codec);
        };
        // The second message off the wire holds the newer figure.
        QByteArray payout = pay;
        // In "refund, then pay" the payout carries 7713121 and the refund 7594321; in "pay, then
        // refund" they change places. The expected balance is therefore the same in all four
        // cases.
        payout.replace("7713121", QByteArray::number(each.refundFirst ? newer : older));
        QByteArray other = refund;
        other.replace("7594321", QByteArray::number(each.refundFirst ? older : newer));

        if (!each.viaResume) {
            sandbox::Connection& to = server();
            const QByteArray first = frame(to, "txm", each.refundFirst ? 4 : 5, 0, each.refundFirst ? other : payout);
            const QByteArray second = frame(to, "txm", each.refundFirst ? 5 : 4, 0, each.refundFirst ? payout : other);
            // Joined into one write, so that the client can have both frames at hand before it
            // handles either.
            to.sendBytes(first + second);
        } else {
            // The reply to the resume is built from this account, so its balance has to be set
            // before the connection drops.
            sandbox.accounts.byUserId("1001")->user.m = each.refundFirst ? older : newer;
            // The script answers in place of the sandbox's own handler, so it must also tie the
            // new connection to the account. It then sends the reply and the payout in one write,
            // in the order of the case.
            sandbox.game.scriptNext("lgi", 7, [&, each, payout, frame](const sandbox::Call& call) {
                const std::optional<SessionRequest> request = json::parse<SessionRequest>(call.request.Content);
                sandbox::Account* account = call.connection->account = sandbox.accounts.bySession(request->sessionId);
                const User& user = account->user;
                const QByteArray resumed = json::serialize(SessionReconnectEntity{
                    .sessionId = user.sessionId, .user = user, .gameId = user.gameId, .roomId = user.roomId});
                const QByteArray reply = frame(*call.connection, "lgi", 7, call.request.senderid, resumed);
                const QByteArray paid = frame(*call.connection, "txm", 5, 0, payout);
                call.connection->sendBytes(each.refundFirst ? reply + paid : paid + reply);
            });
            sandbox.game.dropAll();
            waitUntil([&] { return sandbox.game.requestCount("lgi", 7) > 0; });
        }
        // Long enough for a payout's delayed announcement, after which the label must agree with
        // the stored balance.
        wait(12);
        EXPECT_EQ(clientConfigs().User->money(), newer);
        EXPECT_EQ(label("tableBalance"), StringClass::FormatFormMoney(newer));
    }
}

TEST_F(TaiXiu, AnotherPlayersJackpotAndItsShare)
{
    sitDown();
    // The name holds markup, which must appear letter by letter and not as bold text.
    server().push("jps", 1, JPS1_Push{"7", "<b>Ann</b>", 18'402'000});
    wait(2);
    EXPECT_EQ(label("potReceiver") + " " + label("potValue"), "<b>Ann</b> +18.402.000");
    shot("taixiu_jackpot");
    server().push("jps", 2, JPS2_Push{"1001", 5'000, 12'455'000});
    wait(2);
    EXPECT_TRUE(sees("has shared 5.000 Gem") && !isShown("potValue"));
    EXPECT_EQ(label("tableBalance"), "12.455.000");

    // Forty letters and an emoji, which takes two UTF-16 units, come to 42 units; 32 are kept
    // before the ellipsis.
    server().push("jps", 1, JPS1_Push{"7", QString(40, u'W') + "🎲", 1});
    wait(0.5);
    EXPECT_EQ(label("potReceiver"), QString(32, u'W') + "…") << "a long name is cut";
}

TEST_F(TaiXiu, TheFeltDragsTheWindowAndAStakeFliesToItsSide)
{
    sitDown();
    auto* view = qobject_cast<TaiXiuMiniView*>(driver.find("table"));
    const QPointF before = view->mapToScene({});
    drag("felt", 40, 10);
    EXPECT_EQ(view->mapToScene({}) - before, QPointF(40, 10));

    // Called on the view directly, so no bet is made and no balance moves. The label is read in
    // flight at 0.4 seconds, and by 1.6 the item is hidden again.
    view->ShowBetMoney({.userName = "Ann", .slotId = 2, .bet = 1'500});
    wait(0.4);
    EXPECT_EQ(label("betName") + " " + label("betMoney"), "Ann 1.500");
    wait(1.2);
    EXPECT_TRUE(driver.find("flyingBets")->childItems().first()->isVisible() == false);
}

TEST_F(TaiXiu, BalancesStayExactThroughDropsInEveryStepSoak)
{
    // The paying step lasts 11 seconds so that the 10.5 waited inside it fall after the
    // announcement and still before the next round. Shortening it would move the balance checks
    // out of the step.
    table.seconds = {.newRound = 1, .bet = 10, .balance = 1, .pay = 11};
    sitDown();
    table.botsPlay = true;
    const char* const steps[] = {TXMState::Bet, TXMState::Balance, TXMState::Pay, TXMState::NewRound};
    int betsPlaced = 0;
    for (int round = 0; round < 200; ++round) {
        const bool isSecond = round % 3 == 0;
        tap(isSecond ? "roomSecond" : "roomMain");
        tap(round % 2 ? "betBig" : "betSmall");
        // A reconnect may still be under way, with its indicator over the table.
        if (isShown("confirmBet")) {
            tap("preset0");
            tap("confirmBet");
            ++betsPlaced;
        }
        for (int step = 0; step < 4; ++step) {
            waitForStep(steps[step]);
            // Rounds with remainders 0 to 3 drop the connection in the step of that number, and
            // those with remainder 4 run undisturbed: forty rounds of each kind.
            if (round % 5 == step)
                sandbox.game.dropAll();
            // Late in the paying step every earlier drop has healed and the result has been announced.
            if (steps[step] == steps[2]) {
                wait(10.5);
                const User& user = *clientConfigs().User;
                ASSERT_EQ(user.money(), account().user.m) << "round " << round;
                ASSERT_EQ(user.money_k(), account().user.mk) << "round " << round;
                ASSERT_EQ(label("tableBalance"), StringClass::FormatFormMoney(user.balance(isSecond)))
                    << "round " << round;
            }
        }
        // The table must be connected again before the next pass taps a room, or its bet panel may
        // not open.
        waitUntil([&] { return !sandbox.game.connections("txm").isEmpty(); });
        waitForStep(TXMState::Bet);
        wait(0.25);
    }
    // Equal counts mean that no bet was lost or sent twice by a reconnect. The 200 below also
    // shows that no round was skipped for a closed panel.
    EXPECT_EQ(sandbox.game.requestCount("txm", 3), betsPlaced);
    EXPECT_EQ(betsPlaced, 200);
}

} // namespace

namespace {

// Declared ahead because the fixture takes it as its parameter type, while its own member pointer
// needs the finished fixture.
struct TableCase;

// Each case brings the table to a moment, and then what it draws is compared with what the case expects.
class TaiXiuTable : public TaiXiu, public testing::WithParamInterface<TableCase> {
public:
    // The sandbox's reply to the window's entry, once, as this room state; then the window opens.
    void openEnteredAs(const TXM0_Response& state)
    {
        table.botsPlay = false;
        startLoggedIn();
        // Scripted before the window opens, since the window's entry uses it up. The state is
        // copied into the script, which runs after this call.
        sandbox.game.scriptNext("txm", 0, [state](const sandbox::Call& call) { call.reply(state); });
        TopManager::ShowGameMiniTaiXiu();
        waitFor("betBig");
        wait(1);
    }
    void enteringABet()
    {
        sitDown();
        tap("betBig");
        tap("preset0");
    }

    void hiddenRoomBalances()
    {
        enteringABet();
        // The push names the room that is not shown, so the open panel and its 1.000 must stay as
        // they are.
        server().push("txm", 2, TXM2_Push{{TXMState::Balance, 3000}, TXMRoomId::KimKhoa, 0, table.roundId()});
        frames(3);
    }
    void shownRoomBalances()
    {
        enteringABet();
        waitForStep(TXMState::Balance);
    }
    void backToAPaidRoom()
    {
        sitDown();
        table.nextDice = {4, 5, 5};
        waitForStep(TXMState::Pay);
        wait(10.5);
        // Going to the other room and back enters the paid room anew. It then shows its dice
        // alone, without the sum and the mark that were there before.
        tap("roomSecond");
        tap("roomMain");
    }
    void refundWithNoHistoryAndTwoDice()
    {
        // Two values are no full throw, so no die is drawn, yet their sum of 5 and the mark for
        // small still appear.
        openEnteredAs({.step = {TXMState::Refund, 10'000}, .result = {2, 3}, .roomId = TXMRoomId::Kim, .roundId = "9"});
    }
    void twentyRounds()
    {
        QList<RoundHistory> history;
        for (int round = 1; round <= 20; ++round)
            history.append({QString::number(round), round % 2});
        // Of the twenty rounds sent, sixteen are stored and drawn.
        openEnteredAs({.step = {TXMState::Bet, 20'000}, .history = history, .roomId = TXMRoomId::Kim, .roundId = "21"});
    }
    void confirmingLessThanTheLeast()
    {
        sitDown();
        bet("betBig", 4);
    }
    void cancellingBeforeTheBetting()
    {
        sitDown();
        table.nextDice = {3, 3, 4};
        waitForStep(TXMState::NewRound);
        tap("betBig");
        tap("cancelBet");
    }
    void handOpeningChosenDuringARoll()
    {
        sitDown();
        table.nextDice = {1, 1, 2};
        waitForStep(TXMState::Pay);
        // Chosen once the roll has begun, so the bowl does not cover these dice: the sum of 4 and
        // the mark for small show within the 2.5 seconds.
        tap("openByHand");
        wait(2.5);
    }
};

struct TableCase {
    const char* name;
    void (TaiXiuTable::*play)();
    const char* look;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TableCase. Failures then print the case's name and not its bytes.
void PrintTo(const TableCase& tableCase, std::ostream* out)
{
    *out << tableCase.name;
}

TEST_P(TaiXiuTable, DrawsTheShownRoomAsItsStepsSay)
{
    (this->*GetParam().play)();
    EXPECT_EQ(look(), GetParam().look);
}

const TableCase tableCases[] = {
    {"HiddenRoomBalances", &TaiXiuTable::hiddenRoomBalances,
     "dice= sum=- win=none panel=open entries=1.000/Input bet dots=16 stored=16"},
    {"ShownRoomBalances", &TaiXiuTable::shownRoomBalances,
     "dice= sum=- win=none panel=open entries=Waiting/Waiting dots=16 stored=16"},
    {"BackToAPaidRoom", &TaiXiuTable::backToAPaidRoom,
     "dice=455 sum=- win=none panel=closed entries=Input bet/Input bet dots=16 stored=16"},
    {"RefundWithNoHistoryAndTwoDice", &TaiXiuTable::refundWithNoHistoryAndTwoDice,
     "dice= sum=5 win=small panel=closed entries=Input bet/Input bet dots=0 stored=0"},
    {"TwentyRounds", &TaiXiuTable::twentyRounds,
     "dice= sum=- win=none panel=closed entries=Input bet/Input bet dots=16 stored=16"},
    {"ConfirmingLessThanTheLeast", &TaiXiuTable::confirmingLessThanTheLeast,
     "dice= sum=- win=none panel=closed entries=4/Input bet dots=16 stored=16"},
    {"CancellingBeforeTheBetting", &TaiXiuTable::cancellingBeforeTheBetting,
     "dice=334 sum=- win=none panel=closed entries=0/Input bet dots=16 stored=16"},
    {"HandOpeningChosenDuringARoll", &TaiXiuTable::handOpeningChosenDuringARoll,
     "dice=112 sum=4 win=small panel=closed entries=Waiting/Waiting dots=16 stored=16"},
};

// A plain TEST_F on the parameterised fixture: it has no case, so it must not call GetParam().
TEST_F(TaiXiuTable, ALongBettingStepCountsDownPastNinetyNine)
{
    openEnteredAs({.step = {TXMState::Bet, 150'000}, .roomId = TXMRoomId::Kim, .roundId = "3"});
    EXPECT_GT(label("countdown").toInt(), 140);
    EXPECT_TRUE(isShown("countdown/digit2"));
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Steps, TaiXiuTable, testing::ValuesIn(tableCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
