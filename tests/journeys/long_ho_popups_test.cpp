/*
 * Plays one Long Ho round per language, then reads it back through two popups: the table's history
 * and the detail behind a round's dot. playARound fixes the stakes and the hands, so the figures
 * in both popups are known beforehand. It returns six seconds into the paying step, when the win
 * has been announced and the newest dot, round7, stands for the round just played.
 */
#include "journeys/long_ho_journey.h"
#include "network/his.h"

namespace {

struct LongHoPopups : LongHoJourney {
    // Two bets on the dragon against a bot's on the tiger; the dragon wins with its aces.
    void playARound()
    {
        // The stakes of 3.000 + 2.000 = 5.000 meet only 4.000 on the tiger, so 1.000 is refunded
        // and the matched 4.000 pays out 8.000.
        bet("betDragon", 3'000);
        bet("betDragon", 2'000);
        table.placeBotBet(LhoRoomId::Kim, LhoSide::Tiger, 4'000);
        table.nextHands = {{"12", "10", "a1", "93", "zz"}, {"d2", "d0", "c1", "b3", "a3"}};
        waitForStep(TXMState::Pay);
        wait(6);
    }
};

TEST_F(LongHoPopups, TheHistoryAndARoundsDetailInBothLanguages)
{
    for (const char* code : {"en", "ca"}) {
        SCOPED_TRACE(code);
        language = code;
        sitDown();
        playARound();

        tap("tableHistory");
        wait(0.5);
        EXPECT_EQ(sandbox.game.lastRequest("his", 7), R"({"userId":"1001","gameId":"LHO","moneyType":0})");
        EXPECT_EQ(textsOf("dragonStake").value(0), "5.000") << "both bets on one side are added up";
        EXPECT_EQ(textsOf("refund").value(0) + " " + textsOf("won").value(0), "1.000 8.000");
        EXPECT_EQ(textsOf("tigerStake").value(0), "0");
        shot(QString("longho_history_") + code);
        tap("close");
        wait(0.5);

        tap("round7");
        wait(0.5);
        EXPECT_EQ(sandbox.game.lastRequest("his", 4),
                  QString(R"({"userId":"1001","gameId":"LHO","roundId":"%1","moneyType":0})").arg(table.roundId()));
        EXPECT_EQ(textOf("roundTitle"), "#" + table.roundId());
        EXPECT_EQ(textOf("firstStaked") + " " + textOf("firstRefunded") + " " + textOf("secondStaked"),
                  "5.000 1.000 4.000");
        EXPECT_EQ(textsOf("firstPlayer").size(), 2);
        EXPECT_FALSE(isShown("previousRound") || isShown("nextRound"));
        wait(0.5);
        shot(QString("longho_round_") + code);
        tap("close");
        wait(0.5);

        // The failure has to be set up before the tap, because it applies to the next detail
        // request.
        sandbox.game.failNext("his", 4, 1, "Try later");
        tap("round6");
        wait(0.5);
        EXPECT_TRUE(sees("Try later"));
        tap("ok");
        wait(0.5);
        EXPECT_FALSE(isShown("listLoading")) << "a failure takes the spinner away";
        EXPECT_TRUE(isShown("listFailed"));
        tap("close");
        wait(0.5);
    }
}

} // namespace
