/*
 * Runs the hub as a player meets it, with the client's own screens on one side and a sandbox on
 * the other that answers web and game calls. The fixture opens a bare lobby, and the tests tap
 * items by name, let time pass and then check what is shown, stored or requested. Replies for a
 * test must be scripted before the action that sends the request. The launcher's tests build on
 * the same fixture and add pushes from the dice game.
 */
#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/player_session.h"
#include "hub/game_downloads.h"
#include "hub/game_host.h"
#include "hub/launcher/mini_game_launcher.h"
#include "hub/lobby.h"
#include "hub/pot_label.h"
#include "hub/push_handler.h"
#include "hub/tiles/game_tiles.h"
#include "hub/top_manager.h"
#include "platform/settings_store.h"
#include "sandbox/services/pot_service.h"
#include "support/client_test.h"
#include "support/test_games.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

using enum GameEnum;
using testing::ElementsAre;

// Writes down what the hub asks of a lobby.
class RecordingLobby : public Node, public Lobby {
public:
    // The stub notes the call without opening a screen, so a test can count how often a visitor
    // was sent to log in.
    void showLogin() override { calls << "login"; }
    void logOut() override {}
    void refreshForUser() override {}
    void refreshMail() override {}
    void switchScene(const QString&) override {}
    void showRooms(GameEnum game) override { calls << "rooms " + GameHelper::nameOf(game); }
    void enterRoomByBet(Money, int, OwnedCallback<>) override {}
    void openMissions() override {}
    void openCashIn() override { calls << "cash-in"; }

    QStringList calls;
};

class Hub : public ClientTest {
protected:
    // The hub over a bare lobby of tiles, with a player logged in.
    void open()
    {
        // Tests call this again to play a restart. What SettingsStore holds, such as finished
        // downloads, is expected to outlast it.
        openClient();
        connectToSandbox();
        initBundles();
        TopManager::Instance();
        // The factory runs on each load of the scene, so a newly loaded lobby starts with no
        // recorded calls.
        SceneManager::add("Lobby", [](QQuickItem* parent) {
            auto* root = Node::create<RecordingLobby>(parent);
            // The layout below fills this item, so without a size the tiles would have no area to
            // stand in.
            root->setSize(parent->size());
            layouts::createFromText(R"(import QtQuick; import Portal.Ui; import Portal.Hub
                Item { anchors.fill: parent; Backdrop {} GameTilesLayout { x: 174; y: 140; width: 932; height: 450 } })",
                                    root);
            return root;
        });
        SceneManager::load("Lobby");
        // A user in the configs is what counts as logged in here. Tests take it out to play a
        // visitor.
        clientConfigs().User = sandbox.accounts.ready().user;
        wait(0.5);
    }

    void openGame(GameEnum game, int index = 0)
    {
        TopManager::ShowGameByGameId(game, index);
        wait(1);
    }
    void tapAndWait(const QString& name)
    {
        tap(name);
        wait(1);
    }
    void pushPots(const QByteArray& json)
    {
        // The labels are read only after this wait, when their numbers have settled.
        sandbox.game.pushJson("hux", 11, json);
        wait(2);
    }
    void failNextDownload(GameKey game)
    {
        // Only the next request for this path fails; later ones are served as usual, which is what
        // makes a retry succeed.
        sandbox.web.scriptNext(TestGames::pathOf(game), [](const sandbox::WebCall& call) { call.reply("", 500); });
    }
    // Sets the call aside for the test to answer.
    void holdNextDownload(GameKey game)
    {
        // The call is kept without an answer, so the download stays under way until the test
        // passes it to sandbox.web.serve. There is room for one held call at a time.
        sandbox.web.scriptNext(TestGames::pathOf(game), [this](const sandbox::WebCall& call) { held = call; });
    }
    void showLauncher(const QByteArray& room)
    {
        // Showing the launcher sends the request at once, so the reply has to be scripted first.
        sandbox.game.scriptNext("txm", 0, [room](const sandbox::Call& call) { call.replyJson(room); });
        MiniGameLauncher::Instance().ShowBtnMiniGame(true);
        wait(0.3);
    }
    void record(const QString& screen)
    {
        // Puts a recorder in place of the real screen. An int argument is appended to the name, so
        // events opened with 0 is noted as events0, and a screen opened without an argument leaves
        // the bare name.
        Screens::add(screen, [this, screen](const std::any& argument) {
            opened << screen + (argument.has_value() ? QString::number(argumentOr<int>(argument)) : "");
        });
    }

    // This needs the recording lobby as the active scene, so read it before a game with a scene of
    // its own opens.
    static QStringList lobbyCalls() { return SceneManager::active<RecordingLobby>()->calls; }

    TestGames games{sandbox, registerExtras};
    sandbox::WebCall held;
    QStringList opened;
};

// Tiles made with a tree built ahead, out of sight, come into it as the tiles made when it comes to life would.
TEST_F(Hub, TilesMadeAheadComeInAsThoseMadeAtOnce)
{
    open();
    SceneManager::add<GameTiles>("Tiles");
    // Takes down what a player could tell apart on each tile: name, text, picture, whether it is
    // active, and size. Two equal lists mean the grids look alike, order included.
    const auto tiles = [] {
        QStringList seen;
        auto* root = SceneManager::active<GameTiles>();
        for (QQuickItem* item : root->findChild<QQuickItem*>("tileGrid")->childItems()) {
            const auto* tile = qobject_cast<GameButton*>(item);
            seen << QString("%1 %2 %3 %4 %5x%6")
                        .arg(tile->objectName(), tile->text(), tile->property("icon").toString())
                        .arg(tile->isActive())
                        .arg(tile->width())
                        .arg(tile->height());
        }
        // findChildren follows ownership, childItems the drawn tree. A tile that is owned but has
        // no parent item would not be drawn, so it is listed as an error.
        for (const GameButton* left : root->findChildren<GameButton*>()) {
            if (!left->parentItem())
                seen << "left outside " + left->objectName();
        }
        return seen;
    };
    SceneManager::load("Tiles");
    // Two pictures are taken because the tiles may not be complete at once: one right after
    // loading and one two frames later. The scene built ahead has to match both.
    const QStringList first = tiles();
    frames(2);
    const QStringList all = tiles();
    ASSERT_FALSE(first.isEmpty());

    SceneManager::prepare("Tiles");
    // buildAhead is called until it reports that the scene is ready. Events must be processed in
    // between for the work to go on, and the 30 seconds keep a failure from hanging the run.
    for (const QDeadlineTimer patience(30'000); !SceneManager::buildAhead("Tiles"); QThread::msleep(1)) {
        ASSERT_FALSE(patience.hasExpired());
        QCoreApplication::processEvents();
    }
    SceneManager::load("Tiles");
    EXPECT_EQ(tiles(), first);
    frames(2);
    EXPECT_EQ(tiles(), all);
}

TEST_F(Hub, ATileFailsRetriesOpensSurvivesARestartAndOffersANewVersion)
{
    open();
    EXPECT_FALSE(isShown("tileTaiXiu/downloadMark"));
    EXPECT_TRUE(isShown("tilePokerMini/downloadMark"));

    failNextDownload({PokerMini});
    tapAndWait("tilePokerMini");
    EXPECT_TRUE(isShown("tilePokerMini/downloadFailed"));
    EXPECT_FALSE(isShown("downloadProgress"));
    // The key is the game's name, its index and Downloaded. It must not be stored for a failed
    // download, or the tile would pass for ready after a restart.
    EXPECT_FALSE(SettingsStore::Instance().hasKey("PokerMini0Downloaded"));

    tapAndWait("tilePokerMini");
    // The tap that retries only downloads. The window needs one more tap, which comes next.
    EXPECT_FALSE(isShown("downloadFailed") || isShown("tilePokerMini/downloadMark") || isShown("windowPokerMini"));
    tapAndWait("tilePokerMini");
    EXPECT_TRUE(isShown("windowPokerMini"));

    open();
    EXPECT_FALSE(isShown("tilePokerMini/downloadMark"));
    tapAndWait("tilePokerMini");
    EXPECT_TRUE(isShown("windowPokerMini"));
    // One request failed and one succeeded. The restart added none, so the stored download was
    // used again.
    EXPECT_EQ(sandbox.web.requests(TestGames::pathOf({PokerMini})).size(), 2);

    games.publishNewVersion();
    SceneManager::load("Lobby");
    wait(1);
    open();
    // The download stored earlier belongs to the old version, so the tile asks for a download
    // again.
    EXPECT_TRUE(isShown("tilePokerMini/downloadMark"));
}

TEST_F(Hub, TapsAreRefusedUnderMaintenanceForVisitorsAndDuringADownload)
{
    open();
    GameDownloads::SetGameMaintenance(TaiXiu, true);
    EXPECT_TRUE(isShown("tileTaiXiu/maintenanceMark"));
    tapAndWait("tileTaiXiu");
    GameDownloads::SetGameMaintenance(TaiXiu, false);
    EXPECT_FALSE(isShown("maintenanceMark"));

    // Takes the user out and keeps it, so the next two taps are a visitor's. Each must lead to the
    // login, and the one on a game not yet downloaded must not start its download.
    const std::optional<User> user = std::exchange(clientConfigs().User, {});
    tapAndWait("tileTaiXiu");
    tapAndWait("tileBCC");
    EXPECT_THAT(lobbyCalls(), ElementsAre("login", "login"));
    EXPECT_TRUE(sandbox.web.requests(TestGames::pathOf({BCC})).isEmpty());

    clientConfigs().User = user;
    holdNextDownload({Slot33, 1});
    tapAndWait("tileSlot33_1");
    // While this download is held, a tap on another tile is ignored and not queued: the window is
    // still missing here and opens only on a new tap after the download is done.
    EXPECT_TRUE(isShown("tileSlot33_1/downloadProgress"));
    tapAndWait("tileTaiXiu");
    EXPECT_FALSE(isShown("windowTaiXiu"));

    sandbox.web.serve(held);
    wait(1);
    EXPECT_TRUE(SettingsStore::Instance().hasKey("Slot331Downloaded"));
    tapAndWait("tileTaiXiu");
    EXPECT_TRUE(isShown("windowTaiXiu"));
}

TEST_F(Hub, EachKindOfGameOpensItsOwnWay)
{
    open();
    GameDownloads::downloadAndOpen({XocDia});
    wait(1);
    // This game has rooms, so once downloaded it asks the lobby for its rooms and opens no window.
    EXPECT_THAT(lobbyCalls(), ElementsAre("rooms XocDia"));
    EXPECT_EQ(Games::bundleOfScene("XocDia"), "test/xocdia");

    openGame(SlotsMari);
    EXPECT_FALSE(isShown("tileSlotsMari/downloadMark"));
    tapAndWait("windowSlotsMari/close");
    // Closing this window drops both its view and its loaded bundle. The tap that follows proves
    // that the game can be loaded again.
    EXPECT_FALSE(GameHost::Instance().viewOf({SlotsMari}) || GameDownloads::isLoaded({SlotsMari}));
    tapAndWait("tileSlotsMari");
    EXPECT_TRUE(isShown("windowSlotsMari"));

    openGame(TaiXiu);
    // This game is a scene of its own. Entering it sets the bet type back to Main, while a mini
    // game window that was open stays open across the change of scene.
    clientConfigs().BetType = MoneyType::Second;
    GameDownloads::downloadAndOpen({BCC});
    wait(1);
    EXPECT_EQ(SceneManager::activeName(), "BCC");
    EXPECT_EQ(clientConfigs().BetType, MoneyType::Main);
    EXPECT_TRUE(isShown("windowTaiXiu"));

    // There is no such index. The request must end without leaving the loading screen up, which
    // would block the player.
    openGame(Slot33, 99);
    EXPECT_FALSE(DialogManager::isLoading());
}

TEST_F(Hub, AnOpeningThatFailsIsRepeatedOrOutlivesItsPlayerLeavesNothingWrong)
{
    open();
    failNextDownload({PokerMini});
    TopManager::ShowGameByGameId(PokerMini);
    EXPECT_TRUE(DialogManager::isLoading());
    // Opened from outside a tile, a failure is told in a dialog, and the loading screen has to go
    // away with it.
    waitForText("could not be downloaded");
    EXPECT_FALSE(DialogManager::isLoading());

    // The second request comes while the first is still being carried out. Only one window may
    // result, so there is one reentries label.
    TopManager::ShowGameByGameId(PokerMini);
    openGame(PokerMini);
    EXPECT_EQ(textsOf("reentries").size(), 1);

    // The copy keeps the key but names a bundle the server does not list. Adding it replaces the
    // entry, so the opening fails before anything can be loaded.
    GameEntry unlisted = *Games::find({SlotsMari});
    unlisted.asset = "Unlisted";
    Games::add(unlisted);
    openGame(SlotsMari);
    EXPECT_TRUE(isShown("tileSlotsMari/downloadFailed"));

    holdNextDownload({TaiXiu});
    openGame(TaiXiu);
    // The player leaves while the download is held. When the data arrives after that, it must not
    // open a window for somebody who is gone.
    PlayerSession::Instance().end();
    sandbox.web.serve(held);
    wait(1);
    EXPECT_FALSE(isShown("windowTaiXiu") || DialogManager::isLoading());
}

TEST_F(Hub, WindowsStackDragComeToTheFrontAndReenter)
{
    open();
    const auto frontTitle = [this] { return textOf("title"); };
    // Positions are relative to the canvas, with the origin in its middle and y pointing up. That
    // is why a drag by -100, upwards on the screen, ends at +100.
    const auto centreOf = [this](const QString& name) {
        return positionIn(driver.find(name), Stage::Instance().canvas());
    };
    openGame(TaiXiu);
    drag("windowTaiXiu/titleBar", -340, -100);
    EXPECT_EQ(centreOf("windowTaiXiu/dialogPopup"), QPointF(-340, 100));
    openGame(Slot33, 1);
    drag("windowSlot33/titleBar", 340, -100);
    openGame(PokerMini);
    drag("windowPokerMini/titleBar", 0, 160);
    shot("hub_windows");
    // Windows behind the front one carry a cover that catches the tap meant to bring them forward.
    EXPECT_TRUE(isShown("windowTaiXiu/selectCover") && isShown("windowSlot33/selectCover"));

    // Asking for a game that is already open leaves the order of the windows alone; a tap on a
    // cover is what changes it.
    openGame(Slot33, 1);
    EXPECT_EQ(frontTitle(), "Mini Poker");
    tapAndWait("windowTaiXiu/selectCover");
    EXPECT_EQ(frontTitle(), "Tài Xỉu");
    EXPECT_TRUE(isShown("windowPokerMini/selectCover"));

    tapAndWait("windowTaiXiu/close");
    // With the front window closed, the next one moves up and loses its cover. The cover behind
    // all windows stays until the last of them is closed.
    EXPECT_FALSE(isShown("windowPokerMini/selectCover"));
    tapAndWait("windowPokerMini/close");
    EXPECT_FALSE(isShown("selectCover"));
    EXPECT_TRUE(isShown("backgroundCover"));

    TopManager::CallAllGameReconnect();
    tapAndWait("windowSlot33/close");
    EXPECT_FALSE(isShown("backgroundCover"));
    openGame(TaiXiu);
    openGame(PokerMini);
    openGame(Slot33, 1);
    EXPECT_THAT(textsOf("reentries"), ElementsAre("0", "1", "1"));
    // A closed window is kept and not destroyed, so it comes back where the player had dragged it.
    EXPECT_EQ(centreOf("windowTaiXiu/dialogPopup"), QPointF(-340, 100));

    // Deleting, unlike closing, discards the windows. The next opening builds a new one, whose
    // count of reentries starts at 0.
    TopManager::DeleteAllMiniGame();
    EXPECT_FALSE(isShown("reentries") || isShown("backgroundCover"));
    openGame(PokerMini);
    EXPECT_EQ(textOf("reentries"), "0");
}

TEST_F(Hub, PotsReachTilesLabelsAndTheLauncher)
{
    open();
    auto* label = show<PotLabel>("import Portal.Hub\nPotLabelLayout {}");
    label->follow({PokerMini});
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(isShown("pot0") || isShown("winRate"));

    // The entry without a game id is skipped, and of the two for pkm the later counts. The tile
    // shows the last sum of the list, while the label shows the one for its bet level, at first
    // 1.000. The rate of 0.5 appears on no tile.
    pushPots(R"([{"gameId":null},{"gameId":"pkm","subGameId":"0","money":[1,2,3]},
                 {"gameId":"pkm","subGameId":"0","money":[1000,20000,9804000],"winRate":98.456,"isEvent":true},
                 {"gameId":"SL3","subGameId":"0","money":[5]},
                 {"gameId":"xes","subGameId":"0","money":[2960100],"winRate":0.5}])");
    EXPECT_THAT(textsOf("pot0"), testing::UnorderedElementsAre("9.804.000", "2.960.100"));
    EXPECT_THAT(textsOf("winRate"), ElementsAre("Win:\n98.46%"));
    EXPECT_TRUE(isShown("tilePokerMini/eventMark"));
    EXPECT_EQ(label->text(), "1.000");

    // A hidden label does not follow its pot: it keeps 1.000 through the push and catches up to 7
    // once it is visible. The push also shows that the game id matches in either case.
    label->setVisible(false);
    pushPots(R"([{"gameId":"PKM","subGameId":"0","money":[7,8]}])");
    EXPECT_FALSE(isShown("eventMark"));
    EXPECT_EQ(label->text(), "1.000");
    label->setVisible(true);
    wait(2);
    EXPECT_EQ(label->text(), "7");
    // The list has two sums, so level 2 has none and the label falls to 0 instead of reading past
    // the end.
    label->setBetLevel(2);
    wait(2);
    EXPECT_EQ(label->text(), "0");

    sandbox.service<sandbox::PotService>().change("pkm").money = {1, 2, 777'000};
    showLauncher("{}");
    wait(3);
    tap("miniGames");
    wait(2);
    EXPECT_EQ(qobject_cast<Label*>(driver.find("launchPokerMini/pot0"))->text(), "777.000");

    // An empty list is a valid answer that clears the pots; the old ones must not linger.
    pushPots("[]");
    EXPECT_TRUE(clientConfigs().Pots->isEmpty());
}

TEST_F(Hub, PromptsAfterALoginAndTheOfferToTopUp)
{
    open();
    // The real screens are replaced before the first prompt, so that opening one only leaves its
    // name in the list.
    for (const char* screen : {ScreenName::displayNamePrompt, ScreenName::firstCashInOffer, ScreenName::dailyWheel,
                               ScreenName::events, ScreenName::streakEvent, ScreenName::cashIn})
        record(screen);
    serverConfigs().WebConfig.emplace().offer = true;
    clientConfigs().User = User{.spin = true};
    TopManager::ShowRequireUpdatePhoneOrFirstCharge();
    clientConfigs().User = User{.displayName = "named"};
    TopManager::ShowRequireUpdatePhoneOrFirstCharge();
    // The exchange empties the list along with reading it, so the check at the end sees only what
    // came after.
    EXPECT_THAT(std::exchange(opened, {}), ElementsAre("firstCashInOffer", "dailyWheel", "displayNamePrompt"));

    TopManager::ShowStreakLoser();
    // The error first shows a dialog. The cash-in screen is the result of confirming it, hence the
    // tap on ok before the check.
    TopManager::Instance().handleErrorMessage("txm", 3, {ErrorMessage::notEnoughMoney, "Too poor"});
    wait(1);
    tapAndWait("ok");
    EXPECT_THAT(opened, ElementsAre("events0", "streakEvent2", "cashIn"));
}

TEST_F(Hub, OnlyAPictureOfModestSizeBecomesTheSplash)
{
    open();
    const QString stored = SettingsStore::Instance().text(TopManager::splashKey);
    // Opening the client has stored a picture as base64. It must be a readable one, or the
    // comparison below would prove nothing.
    const QByteArray picture = QByteArray::fromBase64(stored.toLatin1());
    ASSERT_FALSE(QImage::fromData(picture).isNull());

    // The first body arrives with a good status but is a web page, as a network's sign-in page
    // would be. The second begins with the valid picture, but 3 MiB of zeros make it too large.
    // Both must leave the stored splash as it was.
    for (const QByteArray& body : {QByteArray("<html>Sign in</html>"), QByteArray(picture + QByteArray(3 << 20, 0))}) {
        sandbox.web.scriptNext("bundles/en/Android/Splash.jpg",
                               [=](const sandbox::WebCall& call) { call.reply(body); });
        open();
        // Comparing inside EXPECT_TRUE keeps a failure from printing two long base64 texts.
        EXPECT_TRUE(SettingsStore::Instance().text(TopManager::splashKey) == stored);
    }
}

class Launcher : public Hub {
protected:
    // The short wait lets the push arrive and is part of the time that the countdowns below have
    // run.
    void push(int type, const QByteArray& json)
    {
        sandbox.game.pushJson("txm", type, json);
        wait(0.2);
    }
};

TEST_F(Launcher, FollowsTheMainTaiXiuRoom)
{
    open();
    showLauncher(R"({"step":{"state":"BET","time":30000,"currentTime":12345}})");
    EXPECT_EQ(sandbox.game.lastRequest("txm", 0), R"({"roomId":696969})");
    // 30000 - 12345 leaves 17655 ms, so after the 0.3 seconds of showLauncher the whole seconds
    // read 17.
    EXPECT_EQ(textOf("launcherTimer2"), "17");
    push(2, R"({"roomId":696969,"step":{"state":"IDLENEWROUND","time":5000}})");
    // This push is for the other room. Taking it would set about 50 seconds, but the timer has to
    // go on from the 5 seconds of the main room.
    push(2, R"({"roomId":969696,"step":{"state":"BET","time":50000}})");
    EXPECT_EQ(textOf("launcherTimer2"), "04");
    wait(6);
    // The time has run out a second ago; the timer stops at 00 and does not go negative.
    EXPECT_EQ(textOf("launcherTimer2"), "00");
    push(2, R"({"roomId":696969,"step":{"state":"CAN"}})");
    EXPECT_FALSE(isShown("launcherTimer2"));

    // The result is held back for about five seconds: it is still hidden after 4.2 and shown after
    // 5.2.
    push(5, R"({"roomId":696969,"bigOrSmall":1})");
    wait(4);
    EXPECT_FALSE(isShown("launcherResult"));
    wait(1);
    EXPECT_TRUE(isShown("launcherXiu"));
    // The difference of these times does not fit into 64 bits, so the reckoning has to cope with
    // it. The new betting step also takes the old result away.
    push(2,
         R"({"roomId":696969,"step":{"state":"BET","time":9223372036854775807,"currentTime":-9223372036854775807}})");
    EXPECT_FALSE(isShown("launcherResult"));

    // Six seconds outlast the delay of a result, so one that was still waiting when the launcher
    // was hidden would have shown by then.
    push(5, R"({"roomId":696969})");
    MiniGameLauncher::Instance().ShowBtnMiniGame(false);
    MiniGameLauncher::Instance().ShowBtnMiniGame(true);
    wait(6);
    EXPECT_FALSE(isShown("launcherResult"));
    // Hiding and showing the button does not enter the room a second time.
    EXPECT_EQ(sandbox.game.requestCount("txm", 0), 1);

    push(10, R"({"type":1})");
    EXPECT_TRUE(isShown("launcherEventEffect"));
    push(10, R"({"type":2})");
    EXPECT_FALSE(isShown("launcherEventEffect"));
}

TEST_F(Launcher, EntersAgainAfterALogoutOrAResume)
{
    open();
    // 5 + 4 + 2 is 11 and big, 4 + 4 + 2 is 10 and small, and two dice give no result. The texts
    // of both marks are joined, so a mark shown by mistake beside the right one would also fail.
    for (const auto& [dice, mark] : {std::pair("5,4,2", "BIG"), {"4,4,2", "SMALL"}, {"6,6", ""}}) {
        showLauncher(R"({"step":{"state":"PAY"},"result":[)" + QByteArray(dice) + "]}");
        EXPECT_EQ(textOf("launcherTai") + textOf("launcherXiu"), mark);
        PlayerSession::Instance().end();
        EXPECT_FALSE(isShown("miniGames"));
    }
    TopManager::CallAllGameReconnect();
    wait(0.3);
    // Each of the three logins entered the room once, and the reconnect adds the fourth request,
    // although no button was shown at the time.
    EXPECT_EQ(sandbox.game.requestCount("txm", 0), 4);
}

TEST_F(Launcher, CountsTheOfferDownAndStopsAskingAtZero)
{
    open();
    record(ScreenName::offers);
    serverConfigs().WebConfig.emplace().offer = true;
    // The replies are used in turn. The first offer runs for 3 seconds, then the client asks again
    // and hears 0, which must end the asking: 10 seconds later there are still just two requests.
    for (const int seconds : {3, 0})
        sandbox.game.scriptNext("ofr", 1, [=](const sandbox::Call& call) { call.reply(OFR1_Response{seconds}); });
    showLauncher("{}");
    // Only the beginning is compared, as the last digit depends on how much time has passed.
    EXPECT_TRUE(textOf("launcherOfferTime").startsWith("00:00:0"));
    wait(10);
    EXPECT_EQ(sandbox.game.requestCount("ofr", 1), 2);
    tapAndWait("launcherOffer");
    EXPECT_THAT(opened, ElementsAre("offers1"));
}

TEST_F(Launcher, ItsMenuOpensGamesAndSupport)
{
    open();
    record(ScreenName::mail);
    showLauncher("{}");
    // A drag moves the button and must not count as a tap, so the menu stays closed.
    drag("miniGames", -100, 250);
    EXPECT_FALSE(isShown("launcherMenu"));
    tapAndWait("miniGames");
    // The button gives way to the open menu. The menu offers only some of the games; BCC is not
    // among them.
    EXPECT_FALSE(isShown("miniGames") || isShown("launchBCC"));

    GameDownloads::SetGameMaintenance(Slot33, true);
    tapAndWait("launchSlot33_1");
    EXPECT_FALSE(isShown("windowSlot33"));
    tapAndWait("launchPokerMini");
    // A single tap here both downloads and opens the game, after which the menu closes and the
    // button returns.
    EXPECT_TRUE(isShown("windowPokerMini") && isShown("miniGames"));

    clientConfigs().FacebookLink = "https://support.example/page";
    // The setting decides where support leads. Over the two passes one opens the mail screen and
    // the other an address outside the client.
    for (const bool hasSupport : {false, true}) {
        serverConfigs().ActiveConfig.support = hasSupport;
        tapAndWait("miniGames");
        tapAndWait("launcherSupport");
    }
    EXPECT_THAT(opened, ElementsAre("mail"));
    EXPECT_EQ(device->openedUrls.size(), 1);

    clientConfigs().User.reset();
    tapAndWait("miniGames");
    tapAndWait("launchTaiXiu");
    // From this menu a visitor is told why first and reaches the login only after ok.
    EXPECT_TRUE(sees("Please log in to play."));
    tapAndWait("ok");
    EXPECT_THAT(lobbyCalls(), ElementsAre("login"));
}

TEST_F(Launcher, TheTileMenuStaysThroughADownloadOutsideTheLobby)
{
    open();
    // This game replaces the lobby as the active scene, so no tiles are there to show the
    // download.
    openGame(BCC);
    Screens::open(ScreenName::miniGames);
    wait(1);
    // The first tap only downloads and must leave the menu open, as the second tap on the same
    // entry opens the game and then closes it.
    tapAndWait("menuPokerMini");
    tapAndWait("menuPokerMini");
    EXPECT_TRUE(isShown("windowPokerMini"));
    EXPECT_FALSE(isShown("menuPokerMini"));
}

// What a language's tiles and launcher are labelled with.
struct LauncherWords {
    // Also used as the folder of the language in the paths of the bundles.
    const char* code;
    QString event;
    QString retry;
    QString maintenance;
    QString small;
    QString title;
    QString support;
};

TEST_F(Launcher, EveryStateIsDrawnInBothLanguages)
{
    const LauncherWords languages[] = {
        {"ca", "ព្រឹត្តិការណ៍", "ព្យាយាមម្តងទៀត", "កំពុងថែទាំ", "តូច", "ហ្គេមតូចៗ", "ជំនួយ"},
        {"en", "Event", "Failed · retry", "Maintenance", "SMALL", "Mini games", "Support"},
    };
    // Every visible text, by the name of its label; the offer's time left runs on the wall clock.
    const auto drawn = [this] {
        // Each text goes with the name of its label, so that a right word in the wrong place is
        // noticed. Repeats are kept, because the same pot can stand on a tile and in the panel.
        QStringList texts;
        for (const auto& [name, text] : driver.texts())
            texts.append(name + ": " +
                         (name == "launcherOfferTime" ? QString(text).replace(QRegularExpression("\\d"), "#") : text));
        texts.sort();
        return texts;
    };
    const auto sorted = [](QStringList texts) {
        texts.sort();
        return texts;
    };
    for (const LauncherWords& words : languages) {
        // The language has to be set before the client opens, since the screens are built with it.
        language = words.code;
        open();
        record(ScreenName::offers);
        record(ScreenName::heoVang);
        serverConfigs().WebConfig.emplace().offer = true;
        showLauncher(R"({"step":{"state":"PAY"},"result":[1,2,3]})");
        // Without a room id the push counts for the main room. The seconds expected below are
        // these 30 less the waits that follow, at least 4.4 before the first check, so changing a
        // wait means changing them too.
        push(2, R"({"step":{"state":"IDLENEWROUND","time":30000}})");
        push(10, R"({"type":1})");
        pushPots(R"([{"gameId":"pkm","subGameId":"0","money":[9804000],"winRate":98.5,"isEvent":true},
                     {"gameId":"txm","subGameId":"0","money":[48210500]}])");
        GameDownloads::SetGameMaintenance(DogRacing, true);
        // One bundle fails and the other is never answered, which puts a failed tile and one still
        // loading into the same picture. The failing one has to be tapped first, because a
        // download under way makes the other tiles refuse taps.
        sandbox.web.scriptNext("bundles/" + language + "/Android/test/reels",
                               [](const sandbox::WebCall& call) { call.reply("", 500); });
        sandbox.web.scriptNext("bundles/" + language + "/Android/test/fruit", [](const sandbox::WebCall&) {});
        tapAndWait("tileSlot33_1");
        tapAndWait("tileSlotsMari");

        const QString taiXiuPot = "pot0: 48.210.500";
        const QString pokerPot = "pot0: 9.804.000";
        const QString winRate = "winRate: Win:\n98.50%";
        const QString event = "eventMark: " + words.event;
        const QString failed = "downloadFailed: " + words.retry;
        const QStringList tiles = {"gameTitle: Tài Xỉu",
                                   taiXiuPot,
                                   "gameTitle: Xóc Đĩa",
                                   "gameTitle: Mini Poker",
                                   pokerPot,
                                   winRate,
                                   event,
                                   "gameTitle: Slots",
                                   failed,
                                   "gameTitle: Bầu Tôm",
                                   "gameTitle: Tiến Lên",
                                   "gameTitle: Fruit",
                                   "gameTitle: Dog Race",
                                   "maintenanceMark: " + words.maintenance};
        // The texts of the floating button. They drop out of the expected list while the
        // launcher's own panel is open, where the time stands in another label.
        const auto button = [&](const char* secondsLeft) {
            return QStringList{"launcherOfferTime: ##:##:##", QString("launcherTimer2: ") + secondsLeft,
                               "launcherXiu: " + words.small};
        };
        const QStringList panel = {"title: " + words.title, "close: ×"};

        EXPECT_EQ(drawn(), sorted(tiles + button("25"))) << words.code;
        shot("hub_tiles_" + language);
        tap("miniGames");
        wait(2);
        // The tiles stay visible behind the panel, so their texts are expected as well. The
        // panel's own entries show pot, event and failure but no win rate.
        EXPECT_EQ(drawn(), sorted(tiles + panel +
                                  QStringList{"gameTitle: Tài Xỉu", taiXiuPot, "launcherTimer1: 22",
                                              "gameTitle: Mini Poker", pokerPot, event, "gameTitle: Slots", failed,
                                              "gameTitle: Fruit", "launcherSupport: " + words.support}))
            << words.code;
        shot("hub_launcher_" + language);
        tapAndWait("close");
        Screens::open(ScreenName::miniGames);
        wait(2);
        // Unlike the launcher's panel, this menu leaves the floating button in view, and its entry
        // for Mini Poker does show the win rate.
        EXPECT_EQ(drawn(), sorted(tiles + button("19") + panel +
                                  QStringList{"gameTitle: Mini Poker", pokerPot, winRate, event, "gameTitle: Tài Xỉu",
                                              taiXiuPot}))
            << words.code;
        shot("hub_menu_" + language);
    }
}

} // namespace
