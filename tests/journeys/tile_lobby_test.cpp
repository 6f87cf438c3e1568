/*
 * Plays the tile lobby as a user would, against a sandbox game server, and checks the lobby
 * through what is shown, sent and stored. A test first sets account fields, settings and extra
 * screens, then starts the client with startConnected as a visitor or startLoggedIn as a player.
 * Input and results go through item names, while the sandbox supplies pushes and keeps the
 * requests it received. A push or tap needs a wait before its effect is read. A second start
 * inside one test keeps the stored data, which is how a resumed session is checked.
 */
#include "config/client_configs.h"
#include "engine/widgets/control.h"
#include "engine/widgets/label.h"
#include "hub/game_host.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "network/not.h"
#include "platform/settings_store.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "support/signing_in_network.h"
#include "support/test_games.h"
#include "ui/dialog_manager.h"
#include "ui/front_stack.h"

#include <QDirIterator>

namespace {

class TileLobby : public Journey {
protected:
    // The wait lets one notice arrive before the next is pushed, so two calls in a row keep their
    // order.
    void pushNotice(const QString& text)
    {
        sandbox.game.push("not", 0, NotifyMessage{.message = text});
        wait(0.2);
    }
    // Every file of the data folder that holds the text.
    QStringList filesHolding(const QString& text)
    {
        QStringList found;
        // The walk includes subfolders. A file that cannot be opened is passed over, so an empty
        // list speaks for the readable files.
        for (QDirIterator walk(dataFolder.path(), QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
            QFile file(walk.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                found << file.fileName();
        }
        return found;
    }
};

TEST_F(TileLobby, AVisitorLogsInAndOut)
{
    startConnected();
    logIn();
    // Amounts are grouped with dots, so 12450000 reads 12.450.000.
    EXPECT_EQ(textOf("money"), "12.450.000");
    tap("logout");
    waitFor("openLogin");
}

TEST_F(TileLobby, AVisitorIsRefusedLogsInKeepsTheSessionAndLogsOut)
{
    // The log searched further down for the password and session id is written with this setting
    // on.
    settings["debug"] = true;
    addScreen(ScreenName::mail);
    addScreen(ScreenName::events);
    startConnected();
    EXPECT_TRUE(isShown("openLogin"));
    EXPECT_FALSE(isShown("money") || isShown("newMailCount") || isShown("newEventCount"));

    tapAndRest("openLogin");
    type("userName", "player01");
    type("password", "wrong123");
    tapAndRest("login");
    EXPECT_EQ(textOf("dialogContent"), "Wrong user name or password");
    tapAndRest("ok");
    // The refusal leaves the form open with its user name, so the next attempt types just a new
    // password.
    EXPECT_FALSE(loggedInUser());

    // What is remembered is what was sent, whatever the field holds when the reply comes.
    std::optional<sandbox::Call> held;
    // The next login request is kept in held and gets no answer until serve is called below. In
    // between the field changes to "changed1", so the saved "secret01" can have come from the
    // request alone.
    sandbox.game.scriptNext("lgi", 0, [&](const sandbox::Call& call) { held = call; });
    type("password", "secret01");
    tap("savePassword");
    tap("login");
    wait(0.5);
    type("password", "changed1");
    // This must be an assertion that stops the test, because the next line dereferences held.
    ASSERT_TRUE(held);
    sandbox.game.serve(*held);
    ASSERT_TRUE(waitFor("logout"));
    EXPECT_EQ(services.secrets->read("password"), "secret01");
    wait(2);
    // A game window opens at login, as the launcher test below shows. It is removed here so that
    // the checks concern the lobby itself.
    TopManager::DeleteAllMiniGame();
    EXPECT_FALSE(isShown("openLogin") || isShown("login"));
    EXPECT_EQ(textOf("displayName"), "LuckyFox");
    EXPECT_EQ(textOf("money"), "12.450.000");
    EXPECT_EQ(textOf("moneyK"), "86.000");
    EXPECT_EQ(textOf("vipPoints"), "120");
    // Two unread system mails and two personal ones; one event.
    EXPECT_EQ(textOf("newMailCount"), "4");
    EXPECT_EQ(textOf("newEventCount"), "1");

    // The newest notice first; pushes keep the three newest.
    ASSERT_TRUE(waitForText("play money"));
    // The notices form one line of text, joined by 23 spaces.
    EXPECT_EQ(textOf("notice"), "Welcome to the sandbox!" + QString(23, ' ') + "Everything here is play money.");
    pushNotice("<b>Jackpot</b> tonight");
    pushNotice("Fourth");
    // Two notices plus two pushes make four, so the oldest, "Everything here is play money.", is
    // dropped. The list is stored oldest first, which puts "Welcome" at index 0, while the shown
    // line runs the other way.
    EXPECT_EQ(clientConfigs().NotifyMessage.size(), 3);
    EXPECT_TRUE(clientConfigs().NotifyMessage.value(0).message.startsWith("Welcome"));
    shot("tile_player");
    // The line on screen takes up the pushed notices later than the list does, hence the long
    // limit.
    ASSERT_TRUE(waitForText("Fourth", 30));
    // The tags of the pushed text stay in the line as plain characters.
    EXPECT_TRUE(textOf("notice").startsWith("Fourth" + QString(23, ' ') + "<b>Jackpot</b> tonight"));

    const QString sessionId = account().user.sessionId;
    // The second start types no password. An unchanged session id shows that the old session was
    // resumed and not replaced by a new login.
    startConnected();
    EXPECT_TRUE(loggedInUser());
    EXPECT_EQ(textOf("displayName"), "LuckyFox");
    EXPECT_EQ(account().user.sessionId, sessionId);
    // The password was saved and the session survived a restart, yet neither may appear as plain
    // text in the data folder or the log.
    EXPECT_TRUE(filesHolding("secret01").isEmpty());
    EXPECT_TRUE(filesHolding(sessionId).isEmpty());
    EXPECT_FALSE(log().contains("secret01") || log().contains(sessionId));

    tapAndRest("logout");
    EXPECT_EQ(sandbox.game.lastRequest("lgi", 1), R"({"userId":"1001"})");
    EXPECT_TRUE(isShown("openLogin"));
    EXPECT_FALSE(isShown("money") || isShown("newMailCount") || isShown("notice"));
    // Logging out clears the stored session and password, but the user name stays in the form for
    // the next login.
    EXPECT_EQ(SessionStore::load(), "");
    EXPECT_EQ(services.secrets->read("password"), "");
    tapAndRest("openLogin");
    EXPECT_EQ(textOf("userName"), "player01");
    EXPECT_EQ(static_cast<Control*>(driver.find("password"))->text(), "");
}

TEST_F(TileLobby, ASocialLoginSendsItsTokenAndReportsOnlyTheAccountItCreated)
{
    const auto social = std::make_shared<SigningInNetwork>();
    services.social = social;
    startConnected();
    // Each pass has to end logged out, because the next one begins at openLogin. Both use the same
    // token, so the first pass creates the account and the second finds it.
    for (int login = 0; login < 2; ++login) {
        tapAndRest("openLogin");
        tap("facebookLogin");
        ASSERT_TRUE(waitFor("logout"));
        EXPECT_EQ(sandbox.game.lastRequest("lgi", 5),
                  R"({"accessToken":"token-7","channel":"facebook","registerCode":null,"displayName":null})");
        EXPECT_EQ(clientConfigs().CurrentFBAccessToken, "token-7");
        TopManager::DeleteAllMiniGame();
        Screens::close(ScreenName::firstCashInOffer); // a new account is invited to its first top-up
        tapAndRest("logout");
        ASSERT_TRUE(waitFor("openLogin"));
    }
    // The second login is the same account, and begins by ending the network's earlier session.
    EXPECT_EQ(social->events.count("fb_mobile_complete_registration"), 1);
    EXPECT_EQ(social->signOuts, 1);
}

TEST_F(TileLobby, AForcedLogoutRedrawsTheLobbyAndClosesTheWindows)
{
    for (const char* layout : {"tile", "tabbed"}) {
        SCOPED_TRACE(layout);
        settings["lobby"] = layout;
        startLoggedIn();
        TopManager::ShowGameMiniTaiXiu();
        wait(2);
        // The window must be seen open first, or the later check that it is gone would pass
        // without proving anything.
        ASSERT_TRUE(isShown("table"));
        // This push ends the session from the server's side; the client has not asked to log out.
        sandbox.game.pushJson("sys", 3, R"({"message":"Logged in elsewhere"})");
        wait(2);
        EXPECT_TRUE(sees("Logged in elsewhere"));
        tapAndRest("ok");
        EXPECT_FALSE(loggedInUser());
        EXPECT_FALSE(isShown("table") || isShown("money"));
        // The host must have let go of the view too, which a hidden window alone would not show.
        EXPECT_FALSE(GameHost::Instance().viewOf({GameEnum::TaiXiu}));
        EXPECT_TRUE(isShown("openLogin"));
    }
}

// The launcher's buttons lie on the right edge, where the lobby and the window have their own.
TEST_F(TileLobby, TheLauncherLiesBesideTheLobbyAndUnderTheWindowThatOpensAtLogin)
{
    startConnected();
    tapAndRest("openLogin");
    type("userName", "player01");
    type("password", "secret01");
    tapAndRest("login");
    ASSERT_TRUE(waitFor("table"));
    ASSERT_TRUE(isShown("miniGames"));
    QQuickItem* stack = &FrontStack::Instance();
    // Climbs from the named item to its ancestor directly under the stack and returns that one's
    // index. An item outside the stack ends as null and gives -1.
    const auto placeOf = [&](const QString& name) {
        QQuickItem* item = driver.find(name);
        while (item && item->parentItem() != stack)
            item = item->parentItem();
        return stack->childItems().indexOf(item);
    };
    // Qt Quick paints later siblings over earlier ones when their z is equal, so the greater index
    // lies on top.
    EXPECT_GT(placeOf("table"), placeOf("miniGames"));
    // Beside the lobby, which leaves them their lane.
    const auto rectOf = [&](const QString& name) {
        QQuickItem* item = driver.find(name);
        return item->mapRectToScene({0, 0, item->width(), item->height()});
    };
    EXPECT_LT(rectOf("liveTaiXiu").right(), rectOf("miniGames").left());
    EXPECT_LT(rectOf("liveTaiXiu").right(), rectOf("launcherHeoVang").left());
}

// Of two countries with one prefix, typing names the first and picking names the last.
TEST_F(TileLobby, APasswordIsResetWithTheNamePhoneAndPrefixOfTheForm)
{
    // The reset succeeds when the typed phone equals this one, so it is set before the form is
    // used.
    account().user.phone = "012345678";
    startConnected();
    tapAndRest("openLogin");
    tapAndRest("forgotPassword");
    wait(1);
    EXPECT_EQ(textOf("countryName"), "Select\ncountry");
    type("countryCode", "1");
    EXPECT_EQ(textOf("countryName"), "Canada");
    // No country has this prefix, so the name falls back to a prompt and does not keep "Canada".
    type("countryCode", "999");
    EXPECT_EQ(textOf("countryName"), "Chọn vùng\nquốc gia");
    tapAndRest("country");
    tapAndRest("country_US");
    // The prefix 1 gave Canada when typed. Picking keeps the chosen country although the prefix is
    // the same.
    EXPECT_EQ(textOf("countryName"), "United States");
    EXPECT_EQ(textOf("countryCode"), "1");

    type("resetUserName", "player01");
    type("resetPhone", "099999999");
    tapAndRest("resetPassword");
    EXPECT_TRUE(sees("No account has that user name and phone number"));
    tapAndRest("ok");
    // A refused reset keeps the form and its entries, so correcting the phone is enough for the
    // second try.
    EXPECT_TRUE(isShown("resetPassword"));

    type("resetPhone", "012345678");
    tapAndRest("resetPassword");
    EXPECT_EQ(sandbox.game.lastRequest("lgi", 9),
              R"({"userName":"player01","pin":"012345678","mobileCountryCode":"1"})");
    // The password is read from the account after the reset, so the dialog has to show the new
    // one.
    EXPECT_TRUE(sees("Your new password is " + account().password));
    EXPECT_FALSE(DialogManager::isLoading());
    tapAndRest("ok");
    EXPECT_FALSE(isShown("resetPassword"));
    EXPECT_TRUE(isShown("login"));
}
TEST_F(TileLobby, APendingZodiacWheelHoldsBackTheLauncherAndTheWindow)
{
    OwnedCallback<> zodiacShown;
    // Registers a zodiac screen that draws nothing and keeps the callback it was opened with. The
    // test thereby decides when the wheel counts as shown. It has to be set before the start.
    registerExtras = [&] {
        Screens::add(ScreenName::zodiac,
                     [&](const std::any& argument) { zodiacShown = argumentOr<OwnedCallback<>>(argument); });
    };
    account().user.chd = 2;
    startConnected();
    tapAndRest("openLogin");
    type("userName", "player01");
    type("password", "secret01");
    tapAndRest("login");
    // The loading cover bridges the time from the login to the opening of the zodiac screen.
    EXPECT_TRUE(DialogManager::isLoading());
    EXPECT_FALSE(isShown("miniGames") || isShown("table"));
    ASSERT_TRUE(waitUntil([&] { return bool(zodiacShown); }, 2));
    EXPECT_FALSE(DialogManager::isLoading());
    // Running the callback releases the launcher. The game window that otherwise opens at login
    // stays closed even then.
    zodiacShown();
    wait(1);
    EXPECT_TRUE(isShown("miniGames"));
    EXPECT_FALSE(isShown("table"));
}

class TileLobbyGames : public TileLobby {
protected:
    // Members are built after the base class, so sandbox and registerExtras exist here, and the
    // games are in place before a test body starts the client.
    TestGames games{sandbox, registerExtras};
};

TEST_F(TileLobbyGames, TheJackpotListPutsTheLargestPotOnTopAtTheChosenLevel)
{
    startLoggedIn();
    // The money arrays hold one pot per level. At the first level 300, 200 and 100 give Mini
    // Poker, Bầu Tôm, Slots; at the third, 9 beats 5 and Slots has no pot, so it goes last. The
    // 999999 of sub game 7 must not be taken for Bầu Tôm's pot, or that row would lead the first
    // list.
    sandbox.game.pushJson("hux", 11, R"([{"gameId":"pkm","subGameId":"0","money":[300,1,5]},
        {"gameId":"SL3","subGameId":"1","money":[100,3]},{"gameId":"bcc","subGameId":"0","money":[200,2,9]},
        {"gameId":"bcc","subGameId":"7","money":[999999]}])");
    wait(2);
    const QStringList ours{"Mini Poker", "Bầu Tôm", "Slots"};
    const auto rows = [&] {
        // The map sorts by scene height, so the result is the order seen on screen, whatever the
        // order of the child items.
        QMap<double, QString> byHeight;
        for (QQuickItem* row : driver.find("potRows")->childItems()) {
            if (auto* name = findItem<Label>(row, "jackpotGame"); name && ours.contains(name->text()))
                byHeight.insert(row->mapToScene({}).y(), name->text());
        }
        return byHeight.values();
    };
    EXPECT_EQ(rows(), (QStringList{"Mini Poker", "Bầu Tôm", "Slots"}));
    shot("tile_jackpots");

    // Scrolled to its end, the last row is clear of the jackpot feed's switch in the corner.
    QQuickItem* list = driver.find("potList");
    // Content height less the visible height is the furthest scroll position of the list.
    list->setProperty("contentY", list->property("contentHeight").toDouble() - list->height());
    wait(0.1);
    double lastRowBottom = 0;
    for (QQuickItem* row : driver.find("potRows")->childItems())
        if (row->isVisible())
            lastRowBottom = std::max(lastRowBottom, row->mapToScene({0, row->height()}).y());
    EXPECT_LE(lastRowBottom, driver.find("jackpotFeed")->mapToScene({}).y());

    tap("potLevel2");
    wait(2);
    EXPECT_EQ(rows(), (QStringList{"Bầu Tôm", "Mini Poker", "Slots"}));
    EXPECT_TRUE(textsOf("jackpot").contains("9"));
}

TEST_F(TileLobbyGames, TheOtherButtonsAskForALoginWhereTheyMust)
{
    for (const char* screen : {ScreenName::transactionHistory, ScreenName::vault, ScreenName::cashIn,
                               ScreenName::cashOut, ScreenName::offers})
        addScreen(screen);
    // One short of the 50.000 that cashing out asks for.
    account().user.total_trans = 49'999;
    startConnected();
    tapAndRest("openHistory");
    tapAndRest("openMore");
    tapAndRest("openVault");
    EXPECT_TRUE(isShown("login"));
    // The whole table is compared, so this also shows that the vault did not open for a visitor.
    EXPECT_EQ(opened, (QHash<QString, int>{{ScreenName::transactionHistory, 1}}));

    startLoggedIn();
    tapAndRest("openMore");
    tapAndRest("openCashOut");
    EXPECT_EQ(textOf("dialogContent"), "50.000");
    tapAndRest("ok");
    // Exactly 50.000 is enough. After both attempts the top-up and the cash-out screen have been
    // opened once each.
    loggedInUser()->total_trans = 50'000;
    tapAndRest("openMore");
    tapAndRest("openCashOut");
    EXPECT_EQ(opened[ScreenName::cashIn], 1);
    EXPECT_EQ(opened[ScreenName::cashOut], 1);

    clientConfigs().Hotline = "0235.550 100";
    tapAndRest("openMore");
    tapAndRest("callHotline");
    // The dot, the space and the leading zero go, and +84 comes first: "0235.550 100" becomes
    // +84235550100.
    EXPECT_EQ(device->openedUrls.value(0), "tel:+84235550100");

    tapAndRest("openMore");
    tapAndRest("openGamePicker");
    shot("tile_game_picker");
    tap("pickSlotsMari0");
    tapAndRest("downloadPicked");
    // The first pass stores FirstTutorial and leaves the tile marked for download. The mark goes
    // after the second pass.
    EXPECT_EQ(SettingsStore::Instance().integer("FirstTutorial"), 1);
    EXPECT_FALSE(isShown("downloadPicked"));
    driver.reveal("tileSlotsMari");
    EXPECT_TRUE(isShown("tileSlotsMari/downloadMark"));
    tapAndRest("openMore");
    tapAndRest("openGamePicker");
    tap("pickSlotsMari0");
    tapAndRest("downloadPicked");
    wait(2);
    EXPECT_FALSE(isShown("tileSlotsMari/downloadMark"));

    tapAndRest("openSettings");
    tapAndRest("language1");
    // Choosing language1 asks nothing. Choosing language0 brings a confirmation, which stores "ca"
    // and quits the app.
    EXPECT_FALSE(isShown("ok"));
    tapAndRest("language0");
    tapAndRest("ok");
    EXPECT_TRUE(device->hasQuit);
    EXPECT_EQ(SettingsStore::Instance().text("CurrentLanguage"), "ca");
}

// The stand-in Tai Xiu room pushes nothing by itself.
TEST_F(TileLobbyGames, TheLiveTaiXiuTotalsFollowTheMainRoom)
{
    startConnected();
    const auto push = [this](int type, const QByteArray& json) {
        sandbox.game.pushJson("txm", type, json);
        wait(2);
    };
    const auto totals = [this] { return QStringList{textOf("liveBetBig"), textOf("liveBetSmall")}; };
    // The room is entered on connecting, before a login, so a visitor sees the totals too.
    EXPECT_EQ(sandbox.game.lastRequest("txm", 0), R"({"roomId":696969})");
    EXPECT_EQ(totals(), (QStringList{"0", "0"}));

    // Slot 0 is the big side and slot 1 the small one. The second push names another room and must
    // change nothing.
    push(3, R"({"roomId":696969,"slotId":0,"totalBet":1500})");
    push(3, R"({"roomId":969696,"slotId":1,"totalBet":999})");
    EXPECT_EQ(totals(), (QStringList{"1.500", "0"}));
    push(2, R"({"roomId":696969,"step":{"state":"IDLENEWROUND"}})");
    // A new round blanks both totals, and a bet then fills its own side alone.
    EXPECT_EQ(totals(), (QStringList{"", ""}));
    push(3, R"({"roomId":696969,"slotId":1,"totalBet":700})");
    EXPECT_EQ(totals(), (QStringList{"", "700"}));
    push(5, R"({"roomId":696969,"tai":1200,"xiu":3400})");
    // This push sets both sides at once, tai as big and xiu as small.
    EXPECT_EQ(totals(), (QStringList{"1.200", "3.400"}));
    push(2, R"({"roomId":696969,"step":{"state":"BET"}})");
    EXPECT_EQ(totals(), (QStringList{"0", "0"}));
}

// The server forgets who followed the room when a connection ends.
TEST_F(TileLobbyGames, TheLiveTotalsAreFollowedAgainOnEveryNewConnection)
{
    startLoggedIn();
    // Later counts are relative to this one, so the entries made while starting do not matter.
    const int entered = sandbox.game.requestCount("txm", 0);
    tapAndRest("logout");
    wait(2);
    // Logging out leads to a new connection, which enters the room once more.
    EXPECT_EQ(sandbox.game.requestCount("txm", 0), entered + 1);
    server().drop();
    wait(8);
    // The dropped connection has been replaced, not added to.
    EXPECT_EQ(sandbox.game.connections().size(), 1);
    EXPECT_EQ(sandbox.game.requestCount("txm", 0), entered + 2);
    // This count is absolute: three requests match the login, the logout and the drop.
    EXPECT_EQ(sandbox.game.requestCount("hux", 11), 3);
}

} // namespace
