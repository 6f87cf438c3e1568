/*
 * Plays the Long Ho table by taps against the sandbox server and compares the labels, the client's
 * User and what the server received or holds. A typical test sits down at the start of a betting
 * step, stakes for the player and a bot, fixes the next hands and follows the server from step to
 * step, with waits timed to the reveal inside the paying step. Two rooms with separate balances
 * are open at once, so stakes, refunds and wins are checked in the shown room and in the hidden
 * one. Other tests put failures, scripted pushes and dropped connections in place of a plain
 * round.
 */
#include "config/client_configs.h"
#include "core/string_class.h"
#include "games/longho/long_ho_main_view.h"
#include "journeys/long_ho_journey.h"
#include "network/lgi.h"
#include "support/soak.h"

namespace {

// The first hand is the dragon's, the second the tiger's. Both rank as one pair, so the dragon
// wins on its aces and neither side has the higher rank.
const QList<QStringList> dragonWithAces = {{"12", "10", "a1", "93", "83"}, {"d2", "d0", "c1", "b3", "a3"}};

struct LongHo : LongHoJourney {
    // Sums up one side's five cards in a line such as "face face face spin spin". The spin is
    // tested first, so a card that still turns never counts as a face, and a card whose face
    // carries text instead of a picture gives "?".
    QString cards(const char* side)
    {
        QStringList faces;
        for (int i = 0; i < 5; ++i) {
            const QString card = QString("%1Card%2").arg(side).arg(i);
            faces << (isShown(card + "/cardSpin") ? "spin" : textOf(card + "/cardFace").isEmpty() ? "face" : "?");
        }
        return faces.join(' ');
    }
    int dots()
    {
        int count = 0;
        // Counting stops at the first dot that is missing, so the result is the length of the
        // unbroken run from round0, at most 8.
        while (count < 8 && isShown(QString("round%1").arg(count)))
            ++count;
        return count;
    }
    LongHoMainView* window()
    {
        // The main view is reached by climbing two parents from the popup's item. A change in that
        // nesting has to be followed here, since the cast gives null for an item of another type.
        return qobject_cast<LongHoMainView*>(driver.find("dialogPopup")->parentItem()->parentItem());
    }
};

TEST_F(LongHo, AWholeRoundByTaps)
{
    sitDown();
    EXPECT_EQ(label("roundId"), "#" + table.roundId());
    EXPECT_EQ(label("timmer"), "00:24");
    EXPECT_EQ(label("tableBalance"), "12.450.000");
    EXPECT_EQ(label("pot"), "27.730");
    EXPECT_EQ(dots(), 8);
    shot("longho_1_betting");

    tap("betDragon");
    EXPECT_FALSE(isShown("key0")) << "the presets show first";
    EXPECT_FALSE(isShown("betAll"));
    // Taps on a preset add up: two of 10.000 prepare a stake of 20.000, and nothing is sent before
    // confirmBet.
    tap("preset1");
    tap("preset1");
    EXPECT_EQ(label("userBetLong"), "20.000");
    shot("longho_2_panel");
    tap("confirmBet");
    table.placeBotBet(LhoRoomId::Kim, LhoSide::Tiger, 15'000);
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("lho", 3),
              R"({"roomId":869696,"slotId":0,"userId":"1001","bet":20000,"moneyType":0})");
    EXPECT_FALSE(isShown("confirmBet"));
    EXPECT_EQ(label("userBetLong") + " " + label("totalBetLong") + " " + label("totalBetHo"), "20.000 20.000 15.000");
    // The stake leaves the balance as soon as the bet is accepted: 12.450.000 - 20.000 =
    // 12.430.000.
    EXPECT_EQ(label("tableBalance"), "12.430.000");

    // The hands are set while betting is still open, ahead of the paying step that reveals them.
    table.nextHands = dragonWithAces;
    waitForStep(TXMState::Balance);
    tap("betTiger");
    EXPECT_FALSE(isShown("confirmBet")) << "no panel opens outside the betting step";
    EXPECT_EQ(label("timmer"), "Balancing");
    shot("longho_3_balancing");

    waitForStep(TXMState::Pay);
    // The refund is told right at the start of the paying step. The dragon's 20.000 meet 15.000 on
    // the tiger, so 5.000 go back and both totals drop to 15.000.
    wait(0.2);
    EXPECT_TRUE(sees("Refund 5.000 Gem"));
    EXPECT_EQ(label("totalBetLong") + " " + label("totalBetHo"), "15.000 15.000");
    // About 2.7 seconds into the step three cards are open and two still turn.
    wait(2.5);
    EXPECT_EQ(cards("long"), "face face face spin spin") << "a card a second";
    shot("longho_4_reveal");
    // At about 4.7 seconds the five cards have had their time, yet the balance still lacks both
    // the win and the refund that was already told.
    wait(2);
    EXPECT_EQ(label("tableBalance"), "12.430.000") << "the win is not given away before it is announced";
    EXPECT_EQ(dots(), 8);
    wait(0.5);
    EXPECT_TRUE(sees("Win 30.000 Gem"));
    // Refund and win arrive together: 12.430.000 + 5.000 + 30.000 = 12.465.000.
    EXPECT_EQ(label("tableBalance"), "12.465.000");
    EXPECT_EQ(clientConfigs().User->money(), 12'465'000);
    wait(0.5);
    EXPECT_EQ(label("timmer"), "Long");
    EXPECT_EQ(label("longRanking") + "/" + label("hoRanking"), "One pair/One pair");
    EXPECT_TRUE(isShown("round7"));
    EXPECT_EQ(window()->entity().room(LhoRoomId::Kim).History.last().roundId, table.roundId());
    EXPECT_FALSE(isShown("longLight") || isShown("hoLight")) << "equal ranks light neither side";
    shot("longho_5_paid");

    waitForStep(TXMState::NewRound);
    // Three labels of "0" joined without a space, not one number.
    EXPECT_EQ(label("totalBetLong") + label("userBetLong") + label("totalBetHo"), "000");
    EXPECT_FALSE(isShown("longRanking"));
    shot("longho_6_next_round");
}

TEST_F(LongHo, EveryStepInKhmer)
{
    language = "ca";
    sitDown();
    bet("betTiger", 2'000);
    // The bot matches the player's 2.000 exactly, so this round has nothing to refund.
    table.placeBotBet(LhoRoomId::Kim, LhoSide::Dragon, 2'000);
    tap("betDragon");
    // An amount is prepared only to be cancelled. The label follows the open panel, so cancelBet
    // has to bring it back to the confirmed stake, which is 0 on this side.
    tap("preset0");
    shot("longho_1_betting_ca");
    tap("cancelBet");
    EXPECT_EQ(label("userBetLong"), "0");
    table.nextHands = {{"d3", "c3", "b3", "a3", "13"}, {"22", "31", "52", "73", "90"}};
    waitForStep(TXMState::Balance);
    EXPECT_EQ(label("timmer"), "កំពុងថ្លឹងភាគី");
    shot("longho_3_balancing_ca");
    waitForStep(TXMState::Pay);
    wait(2.5);
    shot("longho_4_reveal_ca");
    // Together with the wait before it this makes six seconds, past the announcement of the win,
    // when the winner's light and the rank are up.
    wait(3.5);
    EXPECT_TRUE(isShown("longLight") && !isShown("hoLight"));
    EXPECT_TRUE(isShown("goldEffect")) << "a royal flush in the main room";
    EXPECT_EQ(label("longRanking"), "តម្រៀបស្តេច");
    shot("longho_5_paid_ca");
    waitForStep(TXMState::NewRound);
    shot("longho_6_next_round_ca");
}

TEST_F(LongHo, TypedBetsOnEachSideInBothRooms)
{
    language = "ca";
    sitDown();
    tap("betTiger");
    tap("confirmBet");
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("lho", 3),
              R"({"roomId":869696,"slotId":1,"userId":"1001","bet":50,"moneyType":0})")
        << "nothing prepared stakes the first chip";

    tap("roomSecond");
    EXPECT_EQ(label("tableBalance"), "86.000");
    EXPECT_EQ(label("userBetHo"), "0") << "the shown room's own stakes";
    EXPECT_TRUE(isShown("lockMark0"));
    tap("betTiger");
    tap("betOther");
    // The keys would spell 99.000.000, which is cut to the room's balance of 86.000. Deleting then
    // drops the last digit and leaves 8.600.
    for (const char* key : {"key9", "key9", "key000", "key000"})
        tap(key);
    EXPECT_EQ(label("userBetHo"), "86.000") << "no more than the balance";
    tap("keyDelete");
    EXPECT_EQ(label("userBetHo"), "8.600");
    shot("longho_number_pad_ca");
    tap("betDragon");
    EXPECT_EQ(label("userBetHo"), "0") << "one panel at a time, and the other's amount goes";
    bet("betDragon", 6'000);
    wait(0.5);
    EXPECT_EQ(sandbox.game.lastRequest("lho", 3),
              R"({"roomId":896969,"slotId":0,"userId":"1001","bet":6000,"moneyType":1})");
    // Amounts that were typed but never confirmed cost nothing, so only the 6.000 are missing from
    // 86.000.
    EXPECT_EQ(label("userBetLong") + " " + label("tableBalance"), "6.000 80.000");
    bet("betTiger", 700);

    tap("roomMain");
    // Back in the main room the labels show its own stakes: the first chip of 50 on the tiger and
    // nothing on the dragon.
    EXPECT_EQ(label("userBetHo") + " " + label("userBetLong"), "50 0");
    EXPECT_FALSE(isShown("lockMark0"));
    // The bot bets in the hidden room only. The main room's 50 therefore meet no stake on the
    // dragon and are refunded in full.
    table.placeBotBet(LhoRoomId::KimKhoa, LhoSide::Tiger, 6'000);
    table.nextHands = dragonWithAces;
    waitForStep(TXMState::Pay);
    wait(0.2);
    EXPECT_TRUE(sees("សងវិញ 50 Gem")) << "the shown room's refund";
    wait(4.8);
    EXPECT_TRUE(sees("ឈ្នះ 12.000 Gom")) << "the hidden room's win";
    shot("longho_hidden_win_ca");
    tap("roomSecond");
    // The player's 700 on the losing tiger are not returned, so the balance is 86.000 - 6.000 -
    // 700 + 12.000 = 91.300.
    EXPECT_EQ(label("tableBalance"), "91.300");
    EXPECT_EQ(clientConfigs().User->money_k(), 91'300);
    EXPECT_EQ(label("totalBetLong") + " " + label("totalBetHo"), "6.000 6.000") << "after the refund";
    EXPECT_EQ(cards("ho"), "face face face face face");
}

TEST_F(LongHo, ARefusedBetOffersToTopUpOnlyForMoney)
{
    sitDown();
    tap("roomSecond");
    // The error code, not the text, decides the dialog: this one gives a choice between topping up
    // and later, while the plain code 1 further down gives a single button.
    sandbox.game.failNext("lho", 3, ErrorMessage::notEnoughMoney, "You do not have enough money for this bet");
    bet("betDragon", 5'000);
    wait(0.5);
    EXPECT_TRUE(sees("You do not have enough money for this bet"));
    EXPECT_EQ(textOf("ok") + "/" + textOf("cancel"), "Top up/Later");
    tap("cancel");
    wait(0.5);
    // A refused stake must not stay on the table.
    EXPECT_EQ(label("userBetLong"), "0");

    sandbox.game.failNext("lho", 3, 1, "Betting is closed");
    bet("betDragon", 5'000);
    wait(0.5);
    EXPECT_TRUE(sees("Betting is closed"));
    EXPECT_FALSE(isShown("cancel"));
    tap("ok");
}

TEST_F(LongHo, WithNoRoomEnteredTheWindowShowsTheFailureAndClosesAtOnce)
{
    table.botsPlay = false;
    startLoggedIn();
    // One failure is queued for each of the two rooms, so that neither can be entered. sitDown is
    // of no use here, because it also waits for the steps of a running table.
    for (int room = 0; room < 2; ++room)
        sandbox.game.failNext("lho", 0, ErrorMessage::notEnoughMoney, "The room is closed");
    openFromTile();
    EXPECT_TRUE(sees("The room is closed"));
    EXPECT_EQ(textOf("ok") + "/" + textOf("cancel"), "Top up/Later") << "code 3 offers to top up";
    tap("cancel");
    wait(0.5);
    tap("betDragon");
    EXPECT_FALSE(isShown("confirmBet"));
    tap("close");
    wait(1);
    EXPECT_FALSE(isShown("betDragon"));
    // No request to leave is sent for rooms that were never entered. After a normal visit there
    // are two, one per room.
    EXPECT_EQ(sandbox.game.requestCount("rom", 8), 0);
}

TEST_F(LongHo, ResumingEntersBothRoomsAgain)
{
    sitDown();
    bet("betDragon", 700);
    tap("roomSecond");
    bet("betTiger", 900);
    // Stakes are in both rooms before the drop, 700 in the main room and 900 in the second. Both
    // must be back afterwards, the shown room's at once and the other's on switching to it.
    dropAndResume(table.audienceOf(LhoRoomId::Kim));
    EXPECT_EQ(sandbox.game.requestCount("lho", 99), 2);
    EXPECT_EQ(label("userBetHo"), "900");
    tap("roomMain");
    EXPECT_EQ(label("userBetLong"), "700");
}

TEST_F(LongHo, TheStormAndLeaving)
{
    sitDown();
    tap("storm");
    tap("storm");
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("hux", 1), 1) << "one entry a round";
    EXPECT_EQ(sandbox.game.lastRequest("hux", 1),
              QString(R"({"userId":"1001","roundId":"%1","gameId":"lho"})").arg(table.roundId()));
    // The player has already entered the storm in this round, so the count has to stay at 1
    // whatever the tap does.
    waitForStep(TXMState::Balance);
    tap("storm");
    EXPECT_EQ(sandbox.game.requestCount("hux", 1), 1) << "only while bets are open";

    tap("close");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("rom", 8), 2);
    EXPECT_FALSE(isShown("betDragon"));
    EXPECT_TRUE(sandbox.game.connections(table.audienceOf(LhoRoomId::Kim)).isEmpty());
}

TEST_F(LongHo, ScriptedPayouts)
{
    sitDown();
    // The newest round of the main room is remembered, to show later that a payout for the other
    // room adds nothing to this history.
    const QString newest = window()->entity().room(LhoRoomId::Kim).History.last().roundId;
    sandbox.game.pushJson(
        "lho", 5,
        R"({"refund":{"refundMoney":300,"roomId":896969},"dragon":true,"winMoney":4000,)"
        R"("totalLong":8000000000,"longResult":["12","13"],"roundId":"x","moneyType":1,"roomId":896969})");
    wait(1);
    EXPECT_EQ(cards("long"), "spin spin spin spin spin") << "the hidden room's payout shows no cards";
    EXPECT_FALSE(sees("Refund"));
    wait(4.5);
    EXPECT_TRUE(sees("Win 4.000 Gom"));
    EXPECT_EQ(window()->entity().room(LhoRoomId::Kim).History.last().roundId, newest);
    EXPECT_EQ(window()->entity().room(LhoRoomId::KimKhoa).History.last().roundId, "x");
    tap("roomSecond");
    EXPECT_EQ(label("totalBetLong"), "8.000.000.000") << "totals beyond 32 bits";
    EXPECT_EQ(cards("long"), "face face face face face");
    tap("roomMain");

    // The push carries cash = 1. Were that taken as the balance, the 12.450.000 would be gone.
    server().push("lho", 3,
                  TXM3_Response{.userId = "1001", .slotId = 0, .totalBet = 9, .cash = 1, .roomId = LhoRoomId::Kim});
    frames(3);
    EXPECT_EQ(clientConfigs().User->money(), 12'450'000) << "a pushed bet carries no balance";
    // The dragon's hand holds one unreadable card and lacks the other four, yet all five places
    // must end up as a card. The rank 99 must leave the ranking hidden.
    sandbox.game.pushJson("lho", 5,
                          R"({"dragon":false,"user":{"m":500,"mk":7},"totalLong":-1,"longResult":["zz"],)"
                          R"("hoResult":["d3","c3","b3","a3","13","93"],"hoResultType":99,"roomId":869696})");
    // The bet is pushed after the payout on purpose: its cash of 1 must not replace the 500 that
    // the payout brought.
    server().push("lho", 3, TXM3_Response{.userId = "1001", .slotId = 0, .cash = 1, .roomId = LhoRoomId::Kim});
    wait(6);
    EXPECT_EQ(clientConfigs().User->money(), 500) << "a bet handled after its payout keeps the payout's balance";
    EXPECT_EQ(cards("long"), "face face face face face") << "a bad card and missing ones show backs";
    EXPECT_EQ(label("timmer"), "Hổ");
    EXPECT_FALSE(isShown("hoRanking")) << "a rank the game does not have is not named";
}

// Runs short rounds while connections drop, and compares the client's balances with the server's
// account in the paying step. Bots stay out until the player is seated, as sitDown turns them off.
TEST_F(LongHo, BalancesStayExactThroughDropsInEveryStepSoak)
{
    // The paying step has to last longer than the 6.5 seconds that the check waits inside it, or
    // the check would run into the next round.
    table.seconds = {.newRound = 1, .bet = 10, .balance = 1, .pay = 7};
    sitDown();
    table.botsPlay = true;
    // The list begins with the betting step because sitDown ends there. Its index 2 is the paying
    // step, which checkStep refers to.
    const char* const steps[] = {TXMState::Bet, TXMState::Balance, TXMState::Pay, TXMState::NewRound};
    int betsPlaced = 0;
    const auto isSecond = [](int round) { return round % 3 == 0; };
    soakRounds(sandbox,
               {.steps = 4,
                .dropCycle = 5,
                .checkStep = 2,
                .bet =
                    [&](int round) {
                        // Every third round is played in the second room, and the side changes
                        // with each round: odd rounds bet on the dragon, even ones on the tiger.
                        tap(isSecond(round) ? "roomSecond" : "roomMain");
                        tap(round % 2 ? "betDragon" : "betTiger");
                        // A resume may still be under way.
                        if (isShown("confirmBet")) {
                            tap("preset0");
                            tap("confirmBet");
                            // Only taps that found an open panel are counted, so the total can be
                            // held against the requests the server received.
                            ++betsPlaced;
                        }
                    },
                .waitForStep = [&](int step) { waitForStep(steps[step]); },
                // Late in the paying step every earlier drop has healed and the win has been told.
                .check =
                    [&](int round) {
                        wait(6.5);
                        const User& user = *clientConfigs().User;
                        ASSERT_EQ(user.money(), account().user.m);
                        ASSERT_EQ(user.money_k(), account().user.mk);
                        // The label shows the balance of the room that the bet callback switched
                        // to, so the same isSecond has to choose the balance here.
                        ASSERT_EQ(label("tableBalance"), StringClass::FormatFormMoney(user.balance(isSecond(round))));
                    },
                .rejoin =
                    [&] {
                        // Betting may go on only when the server again has a listener in the
                        // second room and a betting step has begun.
                        waitUntil(
                            [&] { return !sandbox.game.connections(table.audienceOf(LhoRoomId::KimKhoa)).isEmpty(); });
                        waitForStep(TXMState::Bet);
                        wait(0.25);
                    }});
    // An equal count means that no bet was lost or sent twice across the drops.
    EXPECT_EQ(sandbox.game.requestCount("lho", 3), betsPlaced);
    EXPECT_EQ(betsPlaced, 200);
}

} // namespace
