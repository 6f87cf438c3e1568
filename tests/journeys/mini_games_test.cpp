// The mini games as a whole: their tiles under maintenance and for a visitor, the wheel's page of the tabbed lobby,
// and each screen in the second language.
#include "hub/top_manager.h"
#include "network/sys.h"
#include "sandbox/services/dog_racing_service.h"
#include "session/session_store.h"
#include "support/journey.h"

namespace {

// Adds nothing to Journey and only gives these tests a name of their own.
struct MiniGames : Journey {};

TEST_F(MiniGames, TilesRefuseTapsUnderMaintenanceAndAskAVisitorToLogIn)
{
    startLoggedIn();
    // The push names the four games whose tiles are tried below, and the tiles must show their
    // mark without a new login.
    sandbox.game.push("sys", 10, SYS10_Response{{"pkm", "spn", "pkj", "drg"}, "Back soon"});
    wait(1);
    for (const char* tile : {"tilePokerMini", "tileVQMM", "tileSuperPoker", "tileDogRacing"}) {
        SCOPED_TRACE(tile);
        driver.reveal(tile);
        EXPECT_TRUE(isShown(QString(tile) + "/maintenanceMark"));
        // Two taps, because the first on a game may only fetch it. A tile that ignored the
        // maintenance would have its window open after the second.
        tapAndRest(tile);
        tapAndRest(tile);
    }
    EXPECT_FALSE(isShown("pokerPlay") || isShown("wheelSpin") || isShown("superEnter"));
    EXPECT_EQ(sandbox.game.requestCount("drg", 0), 0);

    // With the stored session gone, the client connects without logging in and the player is a
    // visitor.
    services.secrets->remove(SessionStore::key);
    startConnected();
    for (const char* tile : {"tilePokerMini", "tileVQMM", "tileSuperPoker", "tileDogRacing"}) {
        SCOPED_TRACE(tile);
        tapAndRest(tile);
        EXPECT_TRUE(isShown("userName") || isShown("login")) << "a visitor is asked to log in";
        // Whichever dialog came up has to go before the next round of the loop, or it would cover
        // the next tile.
        if (isShown("cancel"))
            tapAndRest("cancel");
        if (isShown("close"))
            tapAndRest("close");
    }
    EXPECT_EQ(sandbox.game.requestCount("pkm", 0) + sandbox.game.requestCount("spn", 0), 0);
}

struct TabbedMiniGames : Journey {
    // The lobby is chosen in the constructor, so it is settled before a test body starts the
    // client.
    TabbedMiniGames() { settings["lobby"] = "tabbed"; }
};

TEST_F(TabbedMiniGames, TheWheelsPageHoldsTheLuckyWheelsTile)
{
    account().user.activeConfig->mission_tab = false;
    startLoggedIn();
    tapAndRest("openWheel");
    EXPECT_TRUE(sees("Vòng Quay"));
    shot("tabbed_wheel_page");
    tapAndRest("tileVQMM");
    if (!isShown("wheelSpin"))
        tapAndRest("tileVQMM");
    EXPECT_TRUE(waitFor("wheelSpin"));
}

struct SecondLanguage : Journey {
    SecondLanguage() { language = "ca"; }
    // Opens a game's window by its id instead of its tile, so the test does not depend on where
    // the lobby puts it.
    void openWindow(GameEnum game, const QString& control)
    {
        TopManager::ShowGameByGameId(game);
        ASSERT_TRUE(waitFor(control));
        wait(1);
    }
};

TEST_F(SecondLanguage, EveryScreenOfTheMiniGames)
{
    // The account is prepared before the login because nothing below opens these two wheels by
    // hand: the zodiac comes up first, and the daily wheel once that is closed.
    account().user.spin = true;
    account().user.chd = 1;
    startLoggedIn();
    ASSERT_TRUE(waitFor("zodiacSpin", 3));
    shot("ca_zodiac");
    tapAndRest("close");
    ASSERT_TRUE(isShown("dailySpin"));
    shot("ca_daily_wheel");
    // One close may not be enough to get rid of the daily wheel. The limit of three keeps the loop
    // from running on if it never goes.
    for (int i = 0; i < 3 && isShown("dailySpin"); ++i)
        tapAndRest("close");
    EXPECT_FALSE(isShown("dailySpin"));
    tapAndRest("jackpotFeed");
    shot("ca_jackpot_feed");
    // The second tap on the same control closes the feed again.
    tapAndRest("jackpotFeed");

    openWindow(GameEnum::PokerMini, "pokerPlay");
    tap("pokerPlay");
    wait(8);
    shot("ca_mini_poker");
    tapAndRest("close");
    openWindow(GameEnum::VQMM, "wheelSpin");
    shot("ca_lucky_wheel");
    tapAndRest("close");
    openWindow(GameEnum::SuperPoker, "superEnter");
    shot("ca_super_poker_rooms");
    tapAndRest("superEnter");
    tap("superDeal");
    wait(2);
    shot("ca_super_poker");
    tapAndRest("close");

    sandbox.service<sandbox::DogRacingService>().botsPlay = true;
    // Dog racing is a scene of its own and not a window, so openWindow is not used and the wait is
    // for the scene.
    TopManager::ShowGameByGameId(GameEnum::DogRacing);
    ASSERT_TRUE(waitForScene("DogRacing"));
    wait(3);
    // The betting panel may be open on arrival and is closed first, so that the picture shows the
    // scene without it.
    if (isShown("betBig"))
        tapAndRest("close");
    shot("ca_dog_racing");
    tap("dogPairs");
    shot("ca_dog_racing_pairs");
    tap("dogHelp");
    shot("ca_dog_racing_help");
}

} // namespace
