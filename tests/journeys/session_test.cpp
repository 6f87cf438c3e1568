// A live session: resuming it, losing and regaining the connection, the server's pushes, and logging out.

#include "config/client_configs.h"
#include "config/game_message.h"
#include "core/broadcast.h"
#include "core/player_session.h"
#include "engine/clock.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "network/mis.h"
#include "platform/http.h"
#include "sandbox/services/key_exchange_service.h"
#include "session/network_processor.h"
#include "session/scene_base.h"
#include "session/session_store.h"
#include "support/journey.h"
#include "ui/dialog_manager.h"
#include "ui/scene_manager.h"

#include <QQuickWindow>
#include <QTest>

namespace {

// Counts how often the session told the scene that it is back, which shows whether a resume kept
// the scene and used it.
struct GameScene : SceneBase {
    int reconnects = 0;
    void OnReconnect() override { ++reconnects; }
};

class Session : public Journey {
protected:
    bool waitForState(NetWorkState state, double limit = 15)
    {
        return waitUntil([=] { return NetworkProcessor::state() == state; }, limit);
    }
    // Pause and resume fire back to back, with no time for frames in between. A connection that
    // never returns does not fail here, so the checks after the call must show it. The last second
    // leaves time for the session to resume on the new connection.
    void pauseAndResume()
    {
        platform().onPause.fire(true);
        platform().onPause.fire(false);
        waitForState(NetWorkState::CONNECTED);
        wait(1);
    }
    // The QPointer becomes null when the scene is destroyed, so a test can still ask about a scene
    // that a resume has thrown away.
    static QPointer<GameScene> enterGame(const QString& scene)
    {
        SceneManager::add(scene, [](QQuickItem* parent) { return Node::create<GameScene>(parent); });
        SceneManager::load(scene);
        return SceneManager::active<GameScene>();
    }
    void push(const QString& code, int type, const QByteArray& data)
    {
        sandbox.game.pushJson(code, type, data);
        wait(0.2);
    }
};

TEST_F(Session, AStoredSessionResumesAndAnExpiredOneEndsLoggedOut)
{
    settings["debug"] = true;
    startLoggedIn();
    // The stored id must be what the client sends to resume, yet must not appear in its log, even
    // with debugging on.
    const QString id = account().user.sessionId;
    EXPECT_EQ(sandbox.game.lastRequest("lgi", 7), R"({"sessionId":")" + id.toUtf8() + R"("})");
    EXPECT_EQ(loggedInUser()->money(), 12'450'000);
    EXPECT_TRUE(serverConfigs().ActiveConfig.cashout);
    EXPECT_FALSE(log().contains(id));

    // The client still stores the earlier id. The server now refuses it, and the client has to
    // forget it as well as stay logged out.
    account().newSession();
    startConnected();
    EXPECT_FALSE(loggedInUser());
    EXPECT_EQ(SessionStore::load(), "");
}

TEST_F(Session, AFailedResumeShowsItsMessageAndTheLoggedOutLobby)
{
    // Written straight into the secret store, so the client finds a session to resume without
    // having logged in before.
    services.secrets->write(SessionStore::key, account().newSession());
    sandbox.game.failNext("lgi", 7, 9, "The account is locked");
    startConnected();
    EXPECT_TRUE(sees("The account is locked"));
    EXPECT_FALSE(loggedInUser());
    EXPECT_EQ(SceneManager::activeName(), "Lobby");
}

TEST_F(Session, ADropInMidFrameIsMendedBehindTheIndicator)
{
    startLoggedIn();
    account().user.m = 777;
    account().user.vipPoint = 0;
    // The last three bytes are cut off before the connection closes. The unfinished packet must be
    // dropped with it, or the first bytes of the next connection would be read as its end.
    server().sendBytes(MessagePacket{.Code = "sys", .Type = 99, .Content = "{}"}.Pack({}).chopped(3));
    server().drop();

    // A short break stays unseen: no indicator in the first 2.9 seconds, then one until the
    // connection returns.
    wait(2.9);
    EXPECT_FALSE(DialogManager::isLoading());
    ASSERT_TRUE(waitUntil(&DialogManager::isLoading, 3.2));
    ASSERT_TRUE(waitForState(NetWorkState::CONNECTED, 1));
    EXPECT_FALSE(DialogManager::isLoading());
    // Index 1 is the second key exchange, the one made on the new connection.
    EXPECT_EQ(sandbox.game.requests("crt", 0).value(1).flag, MessagePacket::EncryptFlag);
    EXPECT_EQ(sandbox.game.requestCount("lgi", 7), 2);
    EXPECT_EQ(loggedInUser()->money(), 777);
    // The new money is taken over, but the server's 0 leaves the client at 120.
    EXPECT_EQ(loggedInUser()->vipPoint, 120);
}

TEST_F(Session, TheEleventhFailureShowsTheDialog)
{
    settings["debug"] = true;
    startLoggedIn();
    sandbox.game.stop();
    wait(12);
    EXPECT_TRUE(DialogManager::isLoading());
    ASSERT_TRUE(waitForText("cannot be reached"));
    wait(10);
    // Ten more seconds have passed since the dialog appeared, so the count also shows that no
    // attempts go on behind it.
    EXPECT_EQ(log().count("IEConnectError"), 11);
    EXPECT_FALSE(DialogManager::isLoading());

    sandbox.game.listen();
    tap("ok");
    ASSERT_TRUE(waitForState(NetWorkState::CONNECTED));
    EXPECT_EQ(server().account, &account());

    sandbox.game.stop(); // the count starts again
    ASSERT_TRUE(waitForText("cannot be reached", 20));
    // The log keeps the first eleven, so eleven more make 22.
    EXPECT_EQ(log().count("IEConnectError"), 22);
}

TEST_F(Session, TheOfferToTryAgainClosesWhenTheSessionComesBackByAResume)
{
    startLoggedIn();
    sandbox.game.stop();
    ASSERT_TRUE(waitForText("cannot be reached", 30));
    sandbox.game.listen();
    pauseAndResume();
    EXPECT_EQ(server().account, &account());
    EXPECT_FALSE(isShown("dialogContent")) << "the session is back without the dialog's button";

    sandbox.game.stop();
    ASSERT_TRUE(waitForText("cannot be reached", 30));
    // Another message is now up when the session returns. Closing whatever dialog is open would
    // lose it.
    DialogManager::announce("Another matter");
    sandbox.game.listen();
    pauseAndResume();
    EXPECT_TRUE(sees("Another matter")) << "only the offer itself is closed";
}

TEST_F(Session, APausedClientStaysOffUntilItIsResumed)
{
    startLoggedIn();
    // Asking for a reconnect while connected must change nothing. The count of two key exchanges
    // below holds only if this made none: one at the start, one after the pause.
    NetworkProcessor::Reconnect();
    EXPECT_EQ(NetworkProcessor::state(), NetWorkState::CONNECTED);

    const int pings = sandbox.game.requestCount("png", 0);
    platform().onPause.fire(true);
    wait(10);
    EXPECT_EQ(NetworkProcessor::state(), NetWorkState::STOP);
    EXPECT_TRUE(sandbox.game.connections().isEmpty());

    platform().onPause.fire(false);
    ASSERT_TRUE(waitForState(NetWorkState::CONNECTED, 1));
    EXPECT_EQ(server().account, &account());
    EXPECT_EQ(sandbox.game.requestCount("crt", 0), 2);
    EXPECT_LE(sandbox.game.requestCount("png", 0), pings + 2); // none was queued while the socket was closed
}

TEST_F(Session, AResumeKeepsOnlyTheScenesThatCanEnterTheirRoomAgain)
{
    startLoggedIn();
    // Scene, the game id of the account, and whether the scene survives. TLMN comes twice because
    // its id decides: it goes with an empty id and stays with TLN. XocDia goes although the
    // account names a game.
    const std::tuple<QString, QString, bool> cases[] = {
        {"SlotMachine2", "slo", true}, {"BCC", "", true},     {"XocDia", "xdg", false},
        {"TLMN", "", false},           {"TLMN", "TLN", true},
    };
    for (const auto& [scene, gameId, stays] : cases) {
        account().user.gameId = gameId;
        const QPointer<GameScene> game = enterGame(scene);
        pauseAndResume();
        EXPECT_EQ(SceneManager::activeName(), stays ? scene : "Lobby");
        // A scene that is gone counts as 0, so the null pointer is never followed.
        EXPECT_EQ(game ? game->reconnects : 0, stays ? 1 : 0) << scene;
    }

    account().newSession();
    pauseAndResume();
    EXPECT_EQ(SceneManager::activeName(), "Lobby");
    EXPECT_FALSE(loggedInUser());
}

TEST_F(Session, AForcedLogoutEndsTheSessionAndItsMessageStays)
{
    startLoggedIn();
    enterGame("XocDia");
    const int playerSession = PlayerSession::Instance().number();
    // An empty message has to fall back to the client's own text.
    push("sys", 3, R"({"message":""})");
    wait(2);

    EXPECT_EQ(textOf("dialogContent"), GameMessage::ForceLogout);
    EXPECT_EQ(SceneManager::activeName(), "Lobby");
    // Only the login ends. The client is connected afterwards, on a connection that the server
    // ties to no account.
    EXPECT_EQ(NetworkProcessor::state(), NetWorkState::CONNECTED);
    EXPECT_FALSE(loggedInUser());
    EXPECT_EQ(SessionStore::load(), "");
    EXPECT_NE(PlayerSession::Instance().number(), playerSession);
    EXPECT_EQ(server().account, nullptr);
}

TEST_F(Session, SystemPushesMarkMaintenanceAndShowMessages)
{
    using testing::ElementsAre;
    // The key exchange names the games under maintenance. The unknown code is passed over without
    // harm to the one beside it.
    sandbox.service<sandbox::KeyExchangeService>().reply.stopGameIds = {"PKM", "zzz"};
    startConnected();
    // A reference, so each check below sees the list as it stands at that moment.
    const QList<GameEnum>& marked = serverConfigs().ListGameMaintenance;
    EXPECT_THAT(marked, ElementsAre(GameEnum::PokerMini));

    // Codes count in either letter case, a game already marked is not added twice, and the unknown
    // one is ignored. The message of this push is not shown.
    push("sys", 10, R"({"gameIds":["txm","pkm","???"],"message":"Unseen"})");
    EXPECT_THAT(marked, ElementsAre(GameEnum::PokerMini, GameEnum::TaiXiu));
    EXPECT_FALSE(sees("Unseen"));
    push("sys", 11, R"({"gameIds":["PKM","fis"]})");
    EXPECT_THAT(marked, ElementsAre(GameEnum::TaiXiu));
    // The new key exchange replaces the list instead of adding to it: PokerMini returns from the
    // reply set above, and TaiXiu would go if it were not in that reply.
    pauseAndResume();
    EXPECT_THAT(marked, ElementsAre(GameEnum::PokerMini));

    push("sys", 99, R"({"message":"<b>Back at noon</b>"})");
    EXPECT_EQ(textOf("dialogContent"), "<b>Back at noon</b>");
}

TEST_F(Session, TheSandboxTellsEveryClientOfMaintenanceAndThoseThatComeLater)
{
    using enum GameEnum;
    using testing::ElementsAre;
    startConnected();
    // The push travels on the game connection, apart from the web reply, hence the short wait
    // after the reply is ready.
    const auto ask = [this](const QString& path) {
        const Future<HttpResponse> reply = Http::get(sandbox.web.url(path));
        waitUntil([&] { return reply.isReady(); });
        wait(0.2);
    };
    const QList<GameEnum>& marked = serverConfigs().ListGameMaintenance;
    ask("system/maintenance?games=txm,pkm&message=Soon");
    EXPECT_THAT(marked, ElementsAre(TaiXiu, PokerMini));
    // Goes through a new key exchange, which must name the same games as the push did.
    pauseAndResume();
    EXPECT_THAT(marked, ElementsAre(TaiXiu, PokerMini));
    ask("system/maintenance-end?games=TXM");
    pauseAndResume();
    EXPECT_THAT(marked, ElementsAre(PokerMini));
    ask("system/message?text=Back%20at%20noon");
    EXPECT_EQ(textOf("dialogContent"), "Back at noon");
}

TEST_F(Session, PlayerPushesReachTheRecordAndThePopups)
{
    startLoggedIn();
    QStringList opened;
    Screens::add(ScreenName::gift, [&](const std::any& gift) { opened.append(argumentOr<GiftPush>(gift).message); });
    Screens::add(ScreenName::heoVang, [&](const std::any&) { opened.append("offer"); });
    push("mis", 69, R"({"message":"A gift","gift":[{"type":0,"value":5}]})");
    push("hev", 0, "{}");
    EXPECT_EQ(opened, (QStringList{"A gift", "offer"}));

    // The first push is for the logged-in player: its money counts, but its empty avatar does not
    // replace the one held. The second names another player, so its 9 must not reach this record.
    push("inf", 0, R"({"user":{"userId":"1001","avatar":"","money":5}})");
    push("inf", 0, R"({"user":{"userId":"2002","money":9}})");
    EXPECT_EQ(loggedInUser()->money(), 5);
    EXPECT_EQ(loggedInUser()->avatar, "avatar_01");

    push("tml", 3, R"({"total":2})");
    EXPECT_TRUE(clientConfigs().HasNewMail);
    push("tml", 3, R"({"total":0})");
    EXPECT_FALSE(clientConfigs().HasNewMail);
}

TEST_F(Session, TheDeveloperPageSendsAnyTextAndNeedsTheDebugSetting)
{
    openClient();
    EXPECT_FALSE(Screens::has("apiTest"));

    settings["debug"] = true;
    startConnected();
    QTest::keyClick(&Stage::Instance().window(), Qt::Key_F12);
    wait(0.5);
    sandbox.game.scriptNext("abc", 4, [](const sandbox::Call& call) { call.reply(MessageResponse{"Heard"}); });
    // The code is trimmed and put in small letters before sending, while the content goes out
    // exactly as typed, with its leading space and its broken JSON.
    type("apiCode", " ABC ");
    type("apiContent", " {not json");
    // The word and 260 are turned down before anything is sent. Only the last, with its spaces
    // trimmed, goes out, which gives the single request counted below.
    for (const char* number : {"four", "260", " 4 "}) {
        type("apiType", number);
        tap("send");
    }
    wait(0.5);
    EXPECT_EQ(sandbox.game.requestCount("abc", 4), 1);
    EXPECT_EQ(sandbox.game.lastRequest("abc", 4), " {not json");
    EXPECT_EQ(textOf("dialogContent"), "Heard");
    tap("ok");
    wait(2);
    shot("developer_page");
}

} // namespace
