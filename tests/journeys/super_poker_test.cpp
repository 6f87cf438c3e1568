/*
 * Plays the poker mini-game from choosing a room through deal, draw and doubling, and compares the
 * client's balance with the server's. Tests that need a known result put the cards into the
 * service's nextCards before the tap that uses them: the first five are dealt and the rest replace
 * cards that are not held. The client ignores taps on the deal button for a while after each one,
 * so the waits between deal and draw are part of the sequence.
 */
#include "core/string_class.h"
#include "games/minigames/superpoker/super_poker_main_view.h"
#include "sandbox/services/super_poker_service.h"
#include "support/journey.h"

namespace {

using sandbox::SuperPokerService;

struct SuperPoker : Journey {
    // The tile is tapped again only if the first tap did not bring up the room choice. A failed
    // ASSERT here leaves just this helper, and the calling test runs on.
    void openWindow()
    {
        tapAndRest("tileSuperPoker");
        if (!isShown("superEnter"))
            tapAndRest("tileSuperPoker");
        ASSERT_TRUE(waitFor("superEnter"));
    }
    // Looks the window up afresh at each call. The result is null if no such view is found, and
    // callers use it unchecked, so the window must be open.
    SuperPokerMainView* view() { return qobject_cast<SuperPokerMainView*>(driver.find("windowSuperPoker")); }
    // Until the game is back at a new deal.
    void playOut()
    {
        // Both conditions are needed: the state can be back at DEAL while the button does not yet
        // take a tap.
        waitUntil([&] { return view()->state() == PKJGameState::DEAL && isUsable("superDeal"); }, 10);
    }

    SuperPokerService& poker = sandbox.service<SuperPokerService>();
};

TEST_F(SuperPoker, FromTheRoomToLeavingIt)
{
    startLoggedIn();
    openWindow();
    EXPECT_EQ(textOf("superBet"), "");
    shot("superpoker_1_rooms");
    tapAndRest("superEnter");
    EXPECT_EQ(sandbox.game.lastRequest("pkj", 0), R"({"moneyType":0})");
    EXPECT_EQ(sandbox.game.lastRequest("hux", 0), R"({"moneyType":0,"gameId":"pkj"})");
    EXPECT_EQ(textOf("superBet"), "100");
    EXPECT_EQ(textOf("superPay1"), "230");
    // The stakes go round in a circle: down from 100 gives 10.000, then up twice passes 100 and
    // stops at 1.000. The pay table follows the stake, so 230 becomes 2.300.
    tap("superDown");
    EXPECT_EQ(textOf("superBet"), "10.000");
    tap("superUp");
    tap("superUp");
    EXPECT_EQ(textOf("superBet"), "1.000");
    EXPECT_EQ(textOf("superPay1"), "2.300");

    // A pair of queens, held, draws to three of them.
    poker.nextCards = {{12, 0}, {12, 2}, {4, 1}, {7, 3}, {2, 0}, {12, 3}, {9, 1}, {5, 2}};
    const Money before = user().m;
    tap("superDeal");
    tap("superDeal");
    wait(1);
    EXPECT_EQ(sandbox.game.requestCount("pkj", 1), 1) << "the guard holds back a second deal";
    EXPECT_EQ(user().m, before - 1000);
    EXPECT_TRUE(isShown("superHeld0") && isShown("superHeld1")) << "the pair starts out held";
    // Two taps hold the card and let it go again, so the selection sent below is still [0,1].
    tap("superCard2");
    tap("superCard2");
    shot("superpoker_2_holding");
    wait(2);
    tap("superDeal");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("pkj", 8), R"({"roomId":81,"selection":[0,1]})");
    EXPECT_TRUE(isShown("superWon0") && isShown("superWon1") && isShown("superWon2"));
    EXPECT_TRUE(isShown("superLight2")) << "three of a kind";
    EXPECT_EQ(textOf("superWin"), "3.000");
    shot("superpoker_3_won");

    wait(2.2); // the guard of the draw
    tap("superDouble");
    wait(1);
    EXPECT_EQ(view()->state(), PKJGameState::BIG_OR_SMALL);
    // A ten counts as big, so the win of 3.000 doubles to 6.000. With the stake of 1.000 taken
    // off, the player ends 5.000 up.
    poker.nextCards = {{10, 1}};
    tap("superBig");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("pkj", 7), R"({"roomId":81,"big":true})");
    EXPECT_EQ(textOf("superWin"), "6.000");
    shot("superpoker_4_doubled");
    tap("superCollect");
    wait(0.5);
    EXPECT_TRUE(sees("Thắng 6.000"));
    EXPECT_EQ(user().m, before - 1000 + 6000);
    playOut();

    tapAndRest("close");
    EXPECT_EQ(sandbox.game.lastRequest("rom", 8), R"({"roomId":81})");
    EXPECT_FALSE(isShown("superDeal"));
}

TEST_F(SuperPoker, AWrongGuessLosesTheWinAndTheSecondRoomPlaysTheSecondCurrency)
{
    startLoggedIn();
    openWindow();
    tap("superSecond");
    tapAndRest("superEnter");
    EXPECT_EQ(sandbox.game.lastRequest("pkj", 0), R"({"moneyType":1})");
    const Money before = user().mk;
    poker.nextCards = {{1, 0}, {1, 2}, {4, 1}, {7, 3}, {2, 0}, {3, 3}, {9, 1}, {5, 2}};
    tap("superDeal");
    wait(3.2);
    tap("superDeal");
    wait(3.2);
    tap("superDouble");
    wait(1.2);
    // Set only now, since the deal and the draw have used the earlier cards.
    poker.nextCards = {{7, 1}};
    tap("superSmall");
    wait(0.5);
    EXPECT_TRUE(sees("Thua cuộc")) << "a seven is neither";
    playOut();
    // The lost guess costs the win but nothing more, so the game costs just its stake of 100.
    EXPECT_EQ(user().mk, before - 100);
    EXPECT_EQ(user().mk, account().user.mk);
}

TEST_F(SuperPoker, AFullHouseOrBetterBurstsInGoldInTheMainRoomOnly)
{
    for (const auto& [room, language] : {std::pair{"superMain", "en"}, {"superMain", "ca"}, {"superSecond", "en"}}) {
        SCOPED_TRACE(room);
        this->language = language;
        startLoggedIn();
        openWindow();
        tap(room);
        tapAndRest("superEnter");
        // A full house as dealt, with threes over eights, and no further cards stacked for the
        // draw.
        poker.nextCards = {{3, 0}, {3, 1}, {3, 2}, {8, 0}, {8, 1}};
        tap("superDeal");
        wait(3.2);
        EXPECT_FALSE(isShown("superGold")) << "not for the deal";
        tap("superDeal");
        wait(0.8);
        // Compares the text; comparing the two char pointers would not be reliable.
        const bool isMain = room == std::string_view("superMain");
        EXPECT_EQ(isShown("superGold"), isMain);
        if (isMain) {
            shot(QString("superpoker_5_gold_") + language);
            // With the 0.8 already waited this makes 3.3, just past the three seconds.
            wait(2.5);
            EXPECT_FALSE(isShown("superGold")) << "for three seconds";
        }
        closeClient();
    }
}

TEST_F(SuperPoker, BalancesHoldOverTwoHundredGamesThroughDrops)
{
    startLoggedIn();
    openWindow();
    tapAndRest("superEnter");
    for (int game = 0; game < 200; ++game) {
        tap("superDeal");
        wait(3.2);
        // Games 4, 14, 24 and so on lose the connection between deal and draw, twenty times in
        // all.
        if (game % 10 == 4) {
            sandbox.game.dropAll();
            // Waits for one more login than the earlier drops needed: game 14 needs a count above
            // 1, so at least two.
            waitUntil([&] { return sandbox.game.requestCount("lgi", 7) > game / 10; });
            wait(2);
        }
        tap("superDeal");
        wait(3.2);
        if (view()->state() == PKJGameState::DOUBLE) {
            tap(game % 3 == 0 ? "superDouble" : "superCollect");
            wait(1.2);
            if (view()->state() == PKJGameState::BIG_OR_SMALL) {
                tap(game % 2 ? "superBig" : "superSmall");
                wait(0.7);
                // After a right guess the game can offer another one, so the win is collected to
                // end it.
                if (view()->state() == PKJGameState::BIG_OR_SMALL)
                    tap("superCollect");
            }
        }
        playOut();
        // If the player is back at the room choice, the room is entered again before the next
        // game.
        if (isShown("superEnter"))
            tapAndRest("superEnter");
    }
    wait(1);
    EXPECT_EQ(user().m, account().user.m);
    // The equal balances would prove little if few games had been played, so at least 150 of the
    // 200 must have reached the server.
    EXPECT_GE(sandbox.game.requestCount("pkj", 1), 150);
}

} // namespace
