/*
 * Drives the tabbed lobby as a visitor and as a player: logging in and out, naming an account,
 * room lists, stakes, invitations, returning to a table and the pickers. Server state is set on
 * the sandbox account before the client logs in, and later changes come as pushes or scripted
 * answers. The tests then compare what the screen shows with the last request the server received
 * and with clientConfigs, which carries the chosen room, stake and currency into the game scene.
 * Starting the client again within a test shows what is remembered between runs.
 */
#include "config/client_configs.h"
#include "config/server_configs.h"
#include "engine/clock.h"
#include "games/common/room_entry_api.h"
#include "hub/content_pages.h"
#include "hub/lobby.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "platform/settings_store.h"
#include "session/network_processor.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "support/test_games.h"
#include "ui/scene_manager.h"
#include "ui/sound/audio_manager.h"
#include "views/lobby/rooms/room_admission.h"
#include "views/lobby/rooms/select_buy_in_view.h"
#include "views/lobby/rooms/select_room_view.h"
#include "views/lobby/tabbed/rooms_content_view.h"

namespace {

class TabbedLobby : public Journey {
protected:
    // The layout is chosen before any client starts. Missions are turned off so that they do not
    // open over the lobby at login; the test about them turns them on again.
    TabbedLobby()
    {
        settings["lobby"] = "tabbed";
        account().user.activeConfig->mission_tab = false;
    }

    // Works with whichever login form is showing, as the fields have the same names in the lobby
    // and in the popup. It does not check the outcome, so it also serves for logins that must
    // fail.
    void logInWith(const QString& userName, const QString& password)
    {
        type("userName", userName);
        type("password", password);
        tapAndRest("login");
    }
};

class TabbedRooms : public TabbedLobby {
protected:
    // The first tap downloads the game.
    void openPickerOf(const QString& tile)
    {
        tapAndRest(tile);
        tapAndRest(tile);
    }
    void invite(int roomId)
    {
        // The moneyType of 1 is the second currency, which an accepted invitation must carry over
        // into BetType.
        sandbox.game.push("rom", 3,
                          ROM3_Push{.message = "<b>Join</b> me", .roomId = roomId, .seatId = 4, .moneyType = 1});
        wait(1);
    }

    TestGames games{sandbox, registerExtras};
};

TEST_F(TabbedLobby, AVisitorLogsInComesBackAndLogsOut)
{
    addScreen(ScreenName::mail);
    addScreen(ScreenName::shop);
    account().user.discount = 10;
    startConnected();
    shot("tabbed_visitor");

    // Three characters are too few, and the client says so itself: the request count stays at 0.
    logInWith("abc", "secret01");
    EXPECT_TRUE(sees("Tên đăng nhập must from 6 to 32 characters"));
    EXPECT_EQ(sandbox.game.requestCount("lgi", 0), 0);
    logInWith("player01", "wrong123");
    tapAndRest("ok");
    EXPECT_FALSE(loggedInUser());

    // Both name and password are sent in small letters, so this matches the account despite the
    // capitals.
    logInWith("Player01", "SECRET01");
    EXPECT_EQ(sandbox.game.lastRequest("lgi", 0), R"({"userName":"player01","userPassword":"secret01"})");
    EXPECT_EQ(textOf("displayName"), "LuckyFox");
    EXPECT_EQ(textOf("money"), "12.450.000");
    EXPECT_EQ(textOf("moneyK"), "86.000");
    EXPECT_EQ(textOf("discountBadge"), "10%");
    EXPECT_FALSE(isShown("userName"));

    // In the server's order, with nothing after the last.
    ASSERT_TRUE(waitForText("play money"));
    EXPECT_EQ(textOf("notice"), "Everything here is play money." + QString(23, ' ') + "Welcome to the sandbox!");
    // More than the bar keeps, as a long list from the server would be: the first push brings them down to its limit.
    clientConfigs().NotifyMessage.append(QList<ServerMessage>(23, {"Older"}));
    for (int i = 0; i < 30; ++i)
        sandbox.game.pushJson("not", 0, R"({"message":"Hello"})");
    sandbox.game.pushJson("tml", 3, R"({"total":2})");
    wait(2);
    EXPECT_EQ(clientConfigs().NotifyMessage.size(), 20);
    EXPECT_TRUE(isShown("mailBadge"));
    shot("tabbed_player");
    sandbox.game.pushJson("tml", 3, R"({"total":0})");
    wait(0.5);
    EXPECT_FALSE(isShown("mailBadge"));

    tapAndRest("menu");
    shot("tabbed_menu");
    tapAndRest("sound");
    // A new start without logging in: the player and the sound setting must both come back from
    // storage.
    startConnected();
    EXPECT_FALSE(AudioManager::isSoundOn());
    EXPECT_EQ(textOf("displayName"), "LuckyFox");

    tapAndRest("menu");
    EXPECT_TRUE(isShown("soundOff"));
    tapAndRest("logout");
    EXPECT_EQ(sandbox.game.lastRequest("lgi", 1), R"({"userId":"1001"})");
    EXPECT_FALSE(isShown("money"));
    EXPECT_FALSE(isShown("discountBadge"));
    EXPECT_EQ(static_cast<Control*>(driver.find("password"))->text(), "");
    // Logging out has to drop the stored session too, or this start would bring the player back.
    startConnected();
    EXPECT_FALSE(loggedInUser());
}

TEST_F(TabbedLobby, ThePopupLeadsToEveryWayIn)
{
    startConnected();
    tapAndRest("openLogin");
    shot("tabbed_login_start");

    type("recoveryName", " player1 ");
    // Three parts are not a valid setting, so this tap composes nothing. With "ABC|1234" the part
    // after the bar is the number and the part before it opens the text, followed by the trimmed
    // name.
    serverConfigs().SmsMk = "A|B|C";
    tap("recoverBySms");
    serverConfigs().SmsMk = "ABC|1234";
    tap("recoverBySms");
    EXPECT_EQ(device->composedSms, QStringList{"1234: ABC player1"});

    tapAndRest("showRegisterForm");
    shot("tabbed_register");
    tapAndRest("backToStart");
    tapAndRest("showLoginForm");
    shot("tabbed_login_form");
    logInWith("player01", "secret01");
    EXPECT_FALSE(isShown("loginPopup"));
    EXPECT_EQ(textOf("displayName"), "LuckyFox");
}

TEST_F(TabbedLobby, ANewAccountGetsItsLobbyOnlyWithAName)
{
    // Answers the device login with a newly created account. It has no display name yet, so the
    // client asks for one before showing the lobby.
    sandbox.game.scriptNext("lgi", 4, [this](const sandbox::Call& call) {
        call.connection->account = &sandbox.accounts.create("newcomer", "secret02");
        call.reply(call.connection->account->user);
    });
    startConnected();
    tapAndRest("openLogin");
    tapAndRest("deviceLogin");
    EXPECT_TRUE(sandbox.game.lastRequest("lgi", 4).endsWith(R"(android"})"));
    EXPECT_FALSE(isShown("money"));
    shot("tabbed_display_name");

    // Three letters are too short, so nothing is sent.
    type("displayName", "Bob");
    tapAndRest("saveDisplayName");
    EXPECT_EQ(sandbox.game.requestCount("inf", 2), 0);
    // Outer spaces are cut and inner runs become one space, so "Big Bob" is sent.
    type("displayName", "  Big   Bob ");
    tapAndRest("saveDisplayName");
    EXPECT_TRUE(sandbox.game.lastRequest("inf", 2).contains(R"("avatar":null,"displayName":"Big Bob","bankId":null)"));
    EXPECT_EQ(textOf("displayName"), "Big Bob");
    EXPECT_FALSE(isShown("loginPopup"));
}

TEST_F(TabbedLobby, TheNamePromptTakesSmallLettersOnly)
{
    account().user.displayName.clear();
    startLoggedIn();
    Screens::open(ScreenName::displayNamePrompt);
    wait(1);
    // Capitals are lowered and the space is dropped, which gives "luckycat7".
    type("displayName", "Lucky Cat7");
    tapAndRest("saveDisplayName");
    EXPECT_EQ(sandbox.game.lastRequest("lgi", 16), R"({"display_name":"luckycat7"})");
    tapAndRest("ok");
    EXPECT_EQ(textOf("displayName"), "luckycat7");
}

TEST_F(TabbedLobby, MissionsOpenAtTheFirstStartOfADay)
{
    account().user.activeConfig->mission_tab = true;
    services.secrets->write(SessionStore::key, account().newSession());
    // The rooms page stands in as the missions page, so its lobbyList on the screen shows that
    // missions opened.
    registerExtras = [] { ContentPages::add<RoomsContentView>(LobbyPage::Missions); };
    // The second start falls on the same day and opens nothing. The third has the same day number
    // in another month, so comparing only the day of the month would miss it.
    const std::pair<QDate, bool> starts[] = {
        {{2025, 2, 5}, true}, {{2025, 2, 5}, false}, {{2025, 3, 5}, true}, {{2025, 3, 6}, true}};
    for (const auto& [day, opensMissions] : starts) {
        startClient();
        // The date must be set after the client has started but before the lobby appears, since
        // the lobby decides by it.
        Clock::Instance().setDateTime(QDateTime(day, {12, 0}));
        waitForScene("Lobby");
        wait(1);
        EXPECT_EQ(isShown("lobbyList"), opensMissions) << day.toString().toStdString();
    }
    // The last start's day is kept as Unix seconds; this is midnight UTC on 6 March 2025.
    EXPECT_EQ(SettingsStore::Instance().text("LoginDay"), "1741219200");
}

TEST_F(TabbedRooms, PagesAskAVisitorToLogInAndAreTakenFromAPlayerWhoIsPutOut)
{
    addScreen(ScreenName::vault);
    startLoggedIn();
    shot("tabbed_games");
    tapAndRest("openExchange");
    EXPECT_TRUE(isShown("openVault"));
    // A second tap on the same tab closes its page.
    tapAndRest("openExchange");
    EXPECT_FALSE(isShown("openVault"));

    tapAndRest("openRooms");
    // The player is put out while the rooms page is open: the page must give way to the game
    // tiles, and opening it again asks for a login.
    NetworkProcessor::LogoutPlayer();
    wait(2);
    EXPECT_FALSE(isShown("roomList"));
    EXPECT_TRUE(isShown("tileTaiXiu"));
    tapAndRest("openRooms");
    EXPECT_TRUE(isShown("loginPopup"));
}

TEST_F(TabbedRooms, RoomListsAreKeptPerLobbyAndALateOneIsNotFiledUnderAnother)
{
    startLoggedIn();
    tapAndRest("openRooms");
    EXPECT_EQ(sandbox.game.lastRequest("lbl", 0), R"({"gameId":"XDG"})");
    EXPECT_EQ(textOf("online"), "1");
    EXPECT_EQ(textsOf("roomId").size(), 6);
    shot("tabbed_rooms");

    std::optional<sandbox::Call> late;
    // Holds the answer for lobby 1 back by keeping a copy of the call, to be served once another
    // lobby is showing.
    sandbox.game.scriptNext("rol", 0, [&](const sandbox::Call& call) { late = call; });
    tapAndRest("lobby1");
    EXPECT_EQ(sandbox.game.lastRequest("rol", 0), R"({"lobbyId":"1"})");
    tapAndRest("lobby0");
    // The answer for lobby 1 arrives while lobby 0 is showing, and must not replace its rooms.
    sandbox.game.serve(*late);
    wait(1);
    EXPECT_EQ(textsOf("roomId"), (QStringList{"101", "102", "103", "104", "105", "106"}));
    // One request for the first lobby and one for lobby 1; going back to lobby 0 used the kept
    // list.
    EXPECT_EQ(sandbox.game.requestCount("rol", 0), 2);

    sandbox.game.failNext("rol", 0, 1, "Busy");
    tapAndRest("lobby2");
    tapAndRest("retry");
    // value(0) gives an empty string for an empty list, so a failed retry fails the check instead
    // of crashing.
    EXPECT_EQ(textsOf("roomId").value(0), "301");
}

TEST_F(TabbedRooms, AStakeNeedsTenTimesItsAmount)
{
    addScreen(ScreenName::shop);
    // One short of the 5.000 that a stake of 500 needs.
    account().user.mk = 4'999;
    startLoggedIn();
    openPickerOf("tileXocDia");
    EXPECT_EQ(textsOf("stakeAmount").size(), 8);
    shot("tabbed_stakes");
    tapAndRest("secondCurrency");
    EXPECT_EQ(sandbox.game.lastRequest("rol", 1), R"({"moneyType":1})");
    EXPECT_EQ(textsOf("stakeAmount"), (QStringList{"100", "500", "1K", "5K", "10K"}));

    tapAndRest("stake500");
    // The space after the 1 keeps a larger amount such as 10 from matching.
    EXPECT_TRUE(sees("Nạp thêm 1 "));
    tapAndRest("ok");
    EXPECT_FALSE(isShown("roomsByBet"));
    EXPECT_EQ(opened[ScreenName::shop], 1);

    // No table plays for fish coins, so none of them count: all ten stakes are missing.
    loggedInUser()->setXu(1'000'000);
    SceneManager::active<Lobby>()->enterRoomByBet(500, MoneyType::FishCoins, {});
    wait(1);
    EXPECT_TRUE(sees("Nạp thêm 5.000 "));
    tapAndRest("cancel");
    EXPECT_NE(SceneManager::activeName(), "XocDia");

    // Exactly ten times the stake is enough. The game is already downloaded, so one tap on the
    // tile opens the picker.
    loggedInUser()->setMoney_k(5'000);
    tapAndRest("tileXocDia");
    tap("stake500");
    ASSERT_TRUE(waitForScene("XocDia"));
    EXPECT_EQ(clientConfigs().ODDS, 500);
    EXPECT_EQ(clientConfigs().BetType, MoneyType::Second);
}

TEST_F(TabbedRooms, ACardRoomNeedsFortyTimesItsStake)
{
    addScreen(ScreenName::shop);
    // One short of the 40.000 that a stake of 1.000 needs at forty times; the exact amount lets
    // the player in further down.
    account().user.m = 39'999;
    startLoggedIn();
    openPickerOf("tileTienLen");
    shot("tabbed_card_rooms");
    tapAndRest("stake1000");
    tapAndRest("ok");
    EXPECT_EQ(opened[ScreenName::shop], 1);
    tapAndRest("leaveCardRooms");

    loggedInUser()->setMoney(40'000);
    tapAndRest("tileTienLen");
    tap("stake1000");
    ASSERT_TRUE(waitForScene("TLMN"));
    EXPECT_EQ(clientConfigs().ODDS, 1'000);
}

TEST(RoomAdmission, LargeStakesDoNotWrapAround)
{
    constexpr Money most = std::numeric_limits<Money>::max();
    // Forty times 100 million is 4 billion, more than a signed 32-bit number can hold.
    EXPECT_EQ(shortfallToEnter(0, 100'000'000, 40), 4'000'000'000);
    // The product would overflow, so it is held at the largest value, and the balance of 1 is
    // taken from that.
    EXPECT_EQ(shortfallToEnter(1, most / 2, 10), most - 1);
    // A balance below zero counts as zero: ten times 1 leaves 10 missing, where subtracting the
    // balance would overflow.
    EXPECT_EQ(shortfallToEnter(-most, 1, 10), 10);
}

TEST_F(TabbedRooms, AnInvitationCountsOnlyWhenItIsAccepted)
{
    startLoggedIn();
    invite(7);
    // The message is shown as plain text, tags included.
    EXPECT_EQ(textOf("dialogContent"), "<b>Join</b> me");
    tap("dontShowAgain");
    tapAndRest("cancel");
    EXPECT_EQ(clientConfigs().RoomId, 0);
    EXPECT_EQ(clientConfigs().BetType, MoneyType::Main);
    // The box ticked before cancelling keeps further invitations from showing, though only until
    // the client starts again.
    invite(8);
    EXPECT_FALSE(isShown("ok"));

    startConnected();
    invite(9);
    tap("ok");
    ASSERT_TRUE(waitForScene("XocDia"));
    EXPECT_TRUE(clientConfigs().IsInvited);
    EXPECT_EQ(clientConfigs().RoomId, 9);
    EXPECT_EQ(clientConfigs().SeatIdInvite, 4);
    EXPECT_EQ(clientConfigs().BetType, MoneyType::Second);
}

TEST_F(TabbedRooms, ASeatedPlayerGoesBackToTheTableAndARefusalThereLeadsToTheLobby)
{
    // The seat is on the account before the login, whose answer sends the client straight to the
    // table.
    account().user.gameId = "xdg";
    account().user.roomId = 5;
    startConnected();
    logInWith("player01", "secret01");
    ASSERT_TRUE(waitForScene("XocDia"));
    EXPECT_TRUE(clientConfigs().IsReconnected);

    // The success callback is empty because the request is made to fail; the error dialog and the
    // way back to the lobby come from the API itself.
    RoomReconnectApi<OkResponse> reconnectApi{SceneManager::active<ViewBase>(), [](const OkResponse&) {}};
    sandbox.game.failNext("rom", 2, 1, "The table has closed");
    reconnectApi.sendRequest(5, "abc");
    wait(1);
    EXPECT_EQ(sandbox.game.lastRequest("rom", 2), R"({"roomId":5,"sessionId":"abc"})");
    EXPECT_EQ(textOf("dialogTitle"), "Error");
    tap("ok");
    ASSERT_TRUE(waitForScene("Lobby"));
    EXPECT_FALSE(clientConfigs().IsReconnected);
}

TEST_F(TabbedRooms, OnlyAXocDiaSeatLeadsBackToATable)
{
    // A seat in another game is ignored: no scene change, no reconnect flag and no room number.
    account().user.gameId = "tln";
    account().user.roomId = 3;
    startConnected();
    logInWith("player01", "secret01");
    EXPECT_EQ(SceneManager::activeName(), "Lobby");
    EXPECT_FALSE(clientConfigs().IsReconnected);
    EXPECT_EQ(clientConfigs().RoomId, 0);
    EXPECT_EQ(textOf("displayName"), "LuckyFox");
}

TEST_F(TabbedLobby, PickersReportTheChoice)
{
    startLoggedIn();
    // Owns the callbacks below and is declared first, so it lives until the pickers have reported.
    QObject owner;
    QList<int> chosen;
    const OwnedCallback<int> record{&owner, [&](int choice) { chosen.append(choice); }};

    Screens::open("selectBuyIn", BuyInOffer{MoneyType::Second, {1'000, 20'000, 300'000}, record});
    // Three amounts give buttons 0 to 2, so there must be no fourth.
    EXPECT_FALSE(isShown("buyIn3"));
    tap("buyIn2");
    shot("select_buy_in");
    tap("accept");
    tap("close");

    Screens::open("selectRoom", record);
    EXPECT_EQ(textOf("currencyBalance1"), "86.000");
    shot("select_room");
    tap("accept");
    // The same view is set up again for room 7, now with a callback that takes both the room and
    // the currency.
    Screens::made<SelectRoomView>()->OnInitPopUp(7, {&owner, [&](int room, int type) { chosen << room << type; }});
    tap("currency1");
    tap("accept");
    EXPECT_FALSE(isShown("accept"));
    // In order: buy-in 2, currency 0 accepted untouched, then room 7 with currency 1. Closing the
    // buy-in picker added nothing.
    EXPECT_EQ(chosen, (QList<int>{2, 0, 7, 1}));

    Screens::open("roomSignal");
    tapAndRest("sendSignal");
    EXPECT_EQ(sandbox.game.lastRequest("tol", 0), R"({"roomId":696969})");
}

} // namespace
