/*
 * Plays a card betting game through the client's own widgets against a sandbox server, and
 * compares what the screen shows with what the service holds and what was sent. The fixture logs
 * in, opens the game from its tile and waits for a betting phase; the tests steer the server's
 * side through table, ahead of the phase it is meant to affect. Rounds run on a clock, so the
 * waits are chosen to land in a known part of the round. One test pushes messages to the client
 * itself, to reach states and bad figures on demand.
 */
#include "config/client_configs.h"
#include "core/string_class.h"
#include "games/tulinh/tu_linh_main_view.h"
#include "hub/game_host.h"
#include "sandbox/services/tu_linh_service.h"
#include "support/journey.h"
#include "support/soak.h"

namespace {

// The base hand loses to gates 2 (three sevens, which also wins the jackpot) and 3 (nine points), and beats 1 and 4.
const QList<QList<Card>> twoAndThreeWin = {{{10, 0}, {13, 1}, {10, 2}},
                                           {{10, 1}, {10, 3}, {13, 0}},
                                           {{7, 0}, {7, 1}, {7, 2}},
                                           {{2, 0}, {3, 1}, {4, 3}},
                                           {{5, 0}, {5, 1}, {12, 0}}};

struct TuLinh : Journey {
    void openFromTile()
    {
        // The tile is the last, and the rows scroll sideways to it.
        for (int i = 0; i < 3 && !isShown("tileTuLinh"); ++i) {
            drag("tileScroll", -500, 0);
            wait(1);
        }
        shot("tulinh_0_tile_" + language);
        // The first tap of a new player fetches the game, the next opens it.
        tap("tileTuLinh");
        wait(3);
        // On a later opening the first tap is enough and gate1 is already up, so the second tap is
        // left out.
        if (!isShown("gate1"))
            tap("tileTuLinh");
        ASSERT_TRUE(waitFor("gate1"));
        wait(1);
    }
    // With no bots betting, early in a betting phase.
    void sitDown()
    {
        // Without bots a gate's total is just what the test stakes there, so own and total can be
        // compared exactly.
        table.botsPlay = false;
        table.seconds = {.bet = 12, .afterResult = 10};
        startLoggedIn();
        openFromTile();
        // Waiting for the close and then for the opening gives a phase that has just begun.
        // Waiting for the opening alone would return at once in a phase about to end.
        waitForBetting(false);
        waitForBetting(true);
    }
    void waitForBetting(bool isBetting)
    {
        waitUntil([&] { return table.isBetting() == isBetting; }, 60);
        wait(isBetting ? 1.5 : 0.2); // the gates are dealt half a second after the start
    }
    TuLinhMainView* page() { return qobject_cast<TuLinhMainView*>(GameHost::Instance().viewOf({GameEnum::TuLinh})); }
    // Group 0 is the base hand and 1 to 4 are the gates, the same order as in twoAndThreeWin. A
    // card {7, 0} reads card_7_0, and card_0_0 is a back.
    QString faces(int group)
    {
        return findItem<TuLinhHand>(page(), "hand" + QString::number(group))->shown().join(' ');
    }
    int dots(int gate)
    {
        int count = 0;
        // Counts up to the first dot that is not shown, so a gap ends the count, and 17 is the
        // most it can return.
        while (count < 17 && isShown(QString("strip%1/round%2").arg(gate).arg(count)))
            ++count;
        return count;
    }

    sandbox::TuLinhService& table = sandbox.service<sandbox::TuLinhService>();
};

TEST_F(TuLinh, ARoundByTapsWithItsPopups)
{
    sitDown();
    EXPECT_EQ(label("roundId"), "#" + table.roundId());
    EXPECT_EQ(label("jackpot"), StringClass::FormatFormMoney(table.jackpot()));
    EXPECT_EQ(label("balance"), "12.450.000");
    EXPECT_EQ(faces(2), "card_0_0 card_0_0 card_0_0") << "face down while bets are taken";
    EXPECT_EQ(dots(1), 17);
    shot("tulinh_1_betting");

    // chip1 stakes 5.000 and chip0 1.000, so the two bets take 12.450.000 down to 12.444.000.
    tap("chip1");
    tap("gate2");
    tap("chip0");
    tap("gate4");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("bct", 5), R"({"betValue":1000,"betType":4})");
    EXPECT_EQ(label("gate2/own") + " " + label("gate2/total") + " " + label("gate4/count"), "5.000 5.000 1");
    EXPECT_EQ(label("balance"), "12.444.000");
    table.placeBotBet(3, 50'000);
    wait(0.5);
    EXPECT_EQ(label("gate3/total") + " " + label("gate3/own"), "50.000 0");
    shot("tulinh_2_bets");

    // Read before the round ends: the three sevens on gate 2 pay this pot out, and the expected
    // balance needs the amount.
    const Money pot = table.jackpot();
    table.nextHands = twoAndThreeWin;
    waitForBetting(false);
    EXPECT_NE(faces(2), "card_7_0 card_7_1 card_7_2") << "the cards turn one after another";
    // This tap comes after the close and must send nothing; the request count below stays at the
    // two earlier bets.
    tap("gate1");
    wait(0.6);
    EXPECT_EQ(faces(2), "card_7_0 card_7_1 card_7_2");
    EXPECT_EQ(faces(0), "card_10_0 card_13_1 card_10_2");
    // Gate 3 is marked as won though only the bot staked there: the marks follow the cards, not
    // the player's bets.
    EXPECT_TRUE(isShown("gate2/won") && isShown("gate3/won") && !isShown("gate1/won") && !isShown("gate4/won"));
    EXPECT_EQ(label("gate2/winValue"), "+10000");
    EXPECT_FALSE(isShown("gate4/winValue"));
    EXPECT_TRUE(isShown("pot")) << "the jackpot effect";
    EXPECT_EQ(clientConfigs().User->money(), 12'444'000 + 10'000 + pot);
    EXPECT_EQ(clientConfigs().User->money(), account().user.m);
    EXPECT_EQ(page()->outcomes()[1].last(), true);
    EXPECT_EQ(page()->outcomes()[0].last(), false);
    EXPECT_EQ(sandbox.game.requestCount("bct", 5), 2) << "no bet once betting has closed";
    shot("tulinh_3_result");
    // The result is about 0.2 + 0.6 + 3.5 = 4.3 old after this wait, too early for the countdown.
    // Another 1.5 makes 5.8 of the 10, which leaves the 04.
    wait(3.5);
    EXPECT_FALSE(isShown("timerEnd"));
    wait(1.5);
    EXPECT_EQ(label("timerEnd"), "04") << "the rest of the pause after the result";
    shot("tulinh_4_next_round");

    for (const char* button : {"tableHistory", "tableStats", "tableTop", "tableHonors", "tableJackpots"}) {
        tap(button);
        wait(1.5);
        shot(QString("tulinh_5_") + button);
        if (QString(button) == "tableHistory") {
            EXPECT_TRUE(sees("Kylin")) << "the gate bet on, by its name";
        }
        if (QString(button) == "tableStats") {
            EXPECT_TRUE(label("rate1").endsWith('%'));
        }
        tap("close");
        wait(0.5);
    }

    waitForBetting(true);
    EXPECT_EQ(faces(2), "card_0_0 card_0_0 card_0_0") << "dealt face down again";
    EXPECT_FALSE(isShown("gate2/won") || isShown("gate2/winValue"));
    tap("leave");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("bct", 2), 1);
    EXPECT_FALSE(isShown("gate1"));
    openFromTile();
    EXPECT_EQ(sandbox.game.requestCount("bct", 1), 2) << "every opening joins again";
    EXPECT_EQ(dots(2), 17);
}

TEST_F(TuLinh, EveryStepInKhmer)
{
    language = "ca";
    sitDown();
    tap("gate1");
    table.placeBotBet(2, 10'000);
    shot("tulinh_1_betting_ca");
    table.nextHands = twoAndThreeWin;
    waitForBetting(false);
    wait(1);
    shot("tulinh_3_result_ca");
    wait(5);
    shot("tulinh_4_next_round_ca");
    tap("tableStats");
    wait(1.5);
    EXPECT_TRUE(sees("នាគ"));
    shot("tulinh_5_stats_ca");
    tap("close");
    wait(0.5);
    tap("tableHistory");
    wait(1.5);
    shot("tulinh_5_history_ca");
}

TEST_F(TuLinh, ARefusedBetOffersToTopUpOnlyForMoney)
{
    sitDown();
    tap("betAll");
    // The refusal is queued before the tap that runs into it. Its code picks the dialog:
    // notEnoughMoney offers Top up and Later, while code 1 further down brings a message without a
    // cancel button.
    sandbox.game.failNext("bct", 5, ErrorMessage::notEnoughMoney, "You do not have enough money for this bet");
    tap("gate3");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("bct", 5), R"({"betValue":12450000,"betType":3})");
    EXPECT_TRUE(sees("You do not have enough money for this bet"));
    EXPECT_EQ(textOf("ok") + "/" + textOf("cancel"), "Top up/Later");
    tap("cancel");
    wait(0.5);
    EXPECT_EQ(label("gate3/own"), "0");

    sandbox.game.failNext("bct", 5, 1, "Betting is closed");
    tap("gate3");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("bct", 5), R"({"betValue":1000,"betType":3})")
        << "all in stakes the balance once";
    EXPECT_TRUE(sees("Betting is closed"));
    EXPECT_FALSE(isShown("cancel"));
    tap("ok");
}

TEST_F(TuLinh, ResumingJoinsAgainAndShowsTheOwnStakes)
{
    sitDown();
    tap("gate4");
    wait(0.5);
    sandbox.game.dropAll();
    // The client comes back by itself, and its second join request is the sign. The stake must
    // then show without another tap.
    waitUntil([&] { return sandbox.game.requestCount("bct", 1) == 2; }, 30);
    wait(1);
    EXPECT_EQ(label("gate4/own"), "1.000");
    EXPECT_EQ(label("balance"), "12.449.000");
}

TEST_F(TuLinh, TheServersStateRebuildsTheStripsAndBadFiguresAreSkipped)
{
    sitDown();
    // History splits the gates by semicolons: gate 1 has three rounds, gate 2 has one, gate 3
    // none. In bctllc the base hand comes first, so gate 1 gets 99_1-4_2: a card that does not
    // exist, card_4_2 and a missing third.
    server().push("bct", 8,
                  BCT8Response{.match_id = "77",
                               .end_time = 9000,
                               .current_time = 6,
                               .game_state = 0,
                               .total_bet_cell = "1:500",
                               .history = "1,0,1;0;;x",
                               .bctllc = "1_0-2_0-3_0|99_1-4_2|junk"});
    wait(0.5);
    EXPECT_EQ(label("roundId") + " " + label("gate1/total") + " " + label("gate2/total"), "#77 500 0");
    EXPECT_EQ(dots(1), 3) << "the strip is the server's history, not added to it";
    EXPECT_EQ(dots(2), 1);
    EXPECT_EQ(dots(3), 0);
    EXPECT_EQ(faces(1), "card_0_0 card_4_2 card_0_0") << "a bad card and missing ones show backs";
    EXPECT_EQ(faces(3), "card_0_0 card_0_0 card_0_0");
    EXPECT_EQ(label("timerEnd"), "06");
    tap("gate1");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("bct", 5), 0) << "no bet while waiting";

    // Only gate 2 counts as a winner: 9 is no gate, x is no number, and the repeated 2 adds one
    // outcome, not two. After the 0 from the history that gives {false, true}.
    server().push("bct", 4, BCT4ResultResponse{.result = "", .gate_win = " 9|x|2|2 "});
    // The balance is taken as sent, 700, without adding the 25.000 to it.
    server().push("bct", 11, BCT11ResultUserResponse{{.money = 700, .result_info = "1:0|2:25000|3:0|4:0|5:99"}, 0});
    wait(1);
    EXPECT_TRUE(isShown("gate2/won") && !isShown("gate1/won"));
    EXPECT_EQ(page()->outcomes()[1], QList<bool>({false, true}));
    EXPECT_EQ(label("gate2/winValue"), "+25000");
    EXPECT_FALSE(isShown("pot")) << "no jackpot won";
    EXPECT_EQ(clientConfigs().User->money(), 700);
    server().push("bct", 5, BCT5BetResponse{.money = 9, .total_self_bet_cell = "1:1"});
    wait(0.5);
    EXPECT_EQ(clientConfigs().User->money(), 700) << "a bet handled after its payout keeps the payout's balance";

    // A new round in the middle of the result's pause: its late countdown must not show while bets are taken.
    server().push("bct", 3, BCT3StartResponse{.mid = "78", .pt = 8000});
    // This ends 1 + 0.5 + 5.5 = 7 after the result, past the age of about 5.8 at which the first
    // test sees the countdown.
    wait(5.5);
    EXPECT_FALSE(isShown("timerEnd"));
    EXPECT_TRUE(isShown("timer"));
    EXPECT_EQ(label("roundId"), "#78");
}

TEST_F(TuLinh, BalancesStayExactThroughDropsInEveryPhaseSoak)
{
    table.seconds = {.bet = 8, .afterResult = 7};
    startLoggedIn();
    openFromTile();
    // A single connection in the game's audience means the client is back at the table after a
    // drop.
    const auto isBack = [&] { return sandbox.game.connections(sandbox::TuLinhService::audience).size() == 1; };
    int bets = 0;
    // Step 0 takes the bets, step 1 shows the result; a third of the rounds keep their connection.
    soakRounds(sandbox, {.steps = 2,
                         .dropCycle = 3,
                         .checkStep = 1,
                         .bet =
                             [&](int round) {
                                 if (!table.isBetting())
                                     return;
                                 // The cycles of 5 and 4 share no factor, so 20 rounds meet every
                                 // pairing of chip and gate; round 6 puts chip0 on gate 3.
                                 tap(round % 5 == 0 ? "chip2" : "chip0");
                                 tap("gate" + QString::number(round % 4 + 1));
                                 ++bets;
                             },
                         .waitForStep = [&](int step) { waitForBetting(step == 0); },
                         // In the pause after the result every drop has healed and the wins have been told.
                         .check =
                             [&](int) {
                                 // The two balances may differ while a drop heals, so they are
                                 // compared only after the client is back and has had time to
                                 // catch up.
                                 wait(2);
                                 waitUntil(isBack, 30);
                                 wait(1);
                                 ASSERT_EQ(clientConfigs().User->money(), account().user.m);
                                 ASSERT_EQ(label("balance"), StringClass::FormatFormMoney(account().user.m));
                             },
                         .rejoin =
                             [&] {
                                 waitForBetting(true);
                                 waitUntil(isBack, 30);
                                 frames(10);
                             }});
    // Rounds found closed place no bet, and without this floor a run that skipped nearly all of
    // them would still pass.
    EXPECT_GT(bets, 150);
}

} // namespace
