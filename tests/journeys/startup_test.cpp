// From the splash to the first connection: the gate, the bundles, the configuration and the campaign data.

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "engine/text_format.h"
#include "platform/settings_store.h"
#include "sandbox/services/config_service.h"
#include "session/network_processor.h"
#include "support/journey.h"
#include "ui/scene_manager.h"

#include <QJsonDocument>

namespace {

using sandbox::WebCall;

// A social network under the test's control: it may come up or stay silent, and it delivers the
// deferred link when the test calls the kept callback.
struct LinkingNetwork : SocialNetwork {
    bool comesUp = true;
    // Unset until the client asks for a link, so a test calls it after reaching the loading scene.
    // Each start that asks replaces it.
    Callback onLink;
    QStringList events;

    void initialize(const Callback& done) override
    {
        // Otherwise no answer is given, not even a failure, so the client has to manage without
        // one.
        if (comesUp)
            done({.ok = true});
    }
    void fetchDeferredAppLink(const Callback& done) override { onLink = done; }
    void logAppEvent(const QString& name, double, const QMap<QString, QString>&) override { events.append(name); }
};

class Startup : public Journey {
protected:
    // A reference to the sandbox's own service: writing to it changes what the server answers from
    // then on, between two starts as well.
    sandbox::ConfigService& config = sandbox.service<sandbox::ConfigService>();

    // Holds for the next request to that path alone; later ones get the sandbox's usual answer.
    // The body and status are captured by copy, because the call comes after this function has
    // returned.
    void answerNext(const QString& path, const QByteArray& body, int status = 200)
    {
        sandbox.web.scriptNext(path, [=](const WebCall& call) { call.reply(body, status); });
    }
    bool waitForConnection()
    {
        return waitUntil([] { return NetworkProcessor::state() == NetWorkState::CONNECTED; });
    }
    // Read from the latest key exchange. A missing field gives an empty text and no failure.
    QString sentChannel()
    {
        return QJsonDocument::fromJson(sandbox.game.lastRequest("crt", 0))["utmData"]["channel"].toString();
    }
    // The scene that the gate leads to, or what the splash says when it leads nowhere.
    QString outcomeOfGate()
    {
        startClient();
        // The gate has decided when the splash has given way to another scene, or when it has put
        // away its progress bar to show a reason.
        const auto isDecided = [this] { return SceneManager::activeName() != u"Splash" || !isShown("progressBar"); };
        waitUntil(isDecided);
        const QString scene = SceneManager::activeName();
        // Three kinds of outcome in one text: the splash's message, the reason shown by the demo,
        // or the name of another scene, such as Loading.
        return scene == u"Splash" ? textOf("progressText") : scene == u"LobbyAll" ? textOf("demoReason") : scene;
    }
};

TEST_F(Startup, AColdStartExchangesKeysAndThenPingsEachSecond)
{
    config.country = "KH";
    startConnected();

    const MessagePacket request = sandbox.game.requests("crt", 0).value(0);
    EXPECT_EQ(request.flag, 0);
    // The client's key differs between runs, so its form is checked by a pattern: capital
    // hexadecimal digits without a leading zero. No such digit is a comma, so the comparison of
    // the rest can begin at the first comma.
    EXPECT_THAT(request.Content.toStdString(), testing::ContainsRegex(R"(^\{"clientkey":"[1-9A-F][0-9A-F]+",)"));
    EXPECT_EQ(request.Content.mid(request.Content.indexOf(',')),
              R"(,"serverAddress":"127.0.0.1","deviceProfile":{"deviceId":"device-1","productId":"app.portal",)"
              R"("productName":"Portal","osVersion":"Android 14","osName":"android","productVersion":"1.0.0",)"
              R"("brand":"Test phone","model":"T1","screenWidth":1280,"screenHeight":720,"version":"v1"},)"
              R"("utmData":{"listQuere":{},"channel":"korvan","sub_channel":"default","utm_source":"",)"
              R"("utm_campaign":"","clientInfo":"","platform":"android","platformVersion":"","device_id":"device-1",)"
              R"("utm_medium":"","utm_term":"","utm_content":"","MCC":"","MNC":"","macAddress":"","sim_ID":""},)"
              R"("ct":"kh","lang":"en"})");
    // The key of the codec in use after the exchange: five small hexadecimal digits.
    EXPECT_THAT(server().codec.Key.toStdString(), testing::MatchesRegex("[0-9a-f]{5}"));
    EXPECT_EQ(sandbox.game.requestCount("lgi", 7), 0);
    EXPECT_EQ(clientConfigs().Hotline, "0235550100");
    EXPECT_EQ(serverConfigs().APIDomain, sandbox.web.url("stat/"));

    // Counted before and after ten seconds, which must add exactly ten pings. They are encrypted,
    // whereas the request for the key went out with flag 0, as there was no common key yet.
    const int pings = sandbox.game.requestCount("png", 0);
    wait(10);
    EXPECT_EQ(sandbox.game.requestCount("png", 0), pings + 10);
    EXPECT_EQ(sandbox.game.requests("png", 0).last().flag, MessagePacket::EncryptFlag);

    startConnected();
    EXPECT_EQ(sandbox.web.requests("global.json").size(), 2); // the gate runs at every start
    // Two starts, but one download: the second takes the lobby's bundle from what the first has
    // kept.
    EXPECT_EQ(sandbox.web.requests("bundles/en/Android/scene_lobby").size(), 1);
}

TEST_F(Startup, TheGateSaysTrulyWhyThePortalDoesNotOpen)
{
    const char* const failed = "Can not connecting to server...";
    const char* const refused = "not offered in your region";
    // One row is one broken or unusual answer on the way through the gate. With api, the client
    // asks for its address and then for that address's country; with geo, it reads the country
    // from a web page. TW leads on to Loading, while VN and US are refused. An answer that is no
    // proper address must end as a failure and not become part of the next request's path.
    const struct {
        const char* verifyLC;
        const char* path;
        const char* body;
        int status;
        const char* outcome;
    } cases[] = {
        {"", "global.json", "", 503, "configuration could not be loaded"},
        {"", "global.json", "<html>", 200, "configuration could not be loaded"},
        {"", "global.json", " ", 200, "configuration could not be loaded"},
        {"", "global.json", R"({"dvs":["T1"],"ips":["203.0.113.7"],"verifyFromClient":false})", 200, "Loading"},
        {"api", "ip/", "", 500, "region could not be checked"},
        {"api", "ip/", R"({"ip":"../../global.json"})", 200, failed},
        {"api", "ip/", R"({"ip":"fe80::1%/../x"})", 200, failed},
        {"api", "geo/json/203.0.113.7", "", 500, failed},
        {"api", "geo/json/203.0.113.7", R"({"status":"fail"})", 200, failed},
        {"geo", "geo/en/", "<tr>\n <td>Country Code</td> <td>TW</td>\n</tr>", 200, "Loading"},
        {"geo", "geo/en/", "<p>Busy</p>", 200, failed},
        {"geo", "geo/en/", "<tr><td>Country Code</td><td>VN</td></tr>", 200, refused},
        {"api", "geo/json/203.0.113.7", R"({"countryCode":"US"})", 200, refused},
    };
    for (const auto& each : cases) {
        // Set anew for each row, since the service keeps it across starts. The scripted answer
        // replaces a single request; the other steps of the gate get the sandbox's usual ones.
        config.global.verifyLC = each.verifyLC;
        answerNext(each.path, each.body, each.status);
        EXPECT_THAT(outcomeOfGate().toStdString(), testing::HasSubstr(each.outcome)) << each.path << each.body;
    }
    shot("startup_refused");
    // After a refusal the splash must stay, without a later attempt that slips into the lobby.
    wait(5);
    EXPECT_EQ(SceneManager::activeName(), "Splash");
    EXPECT_EQ(sandbox.web.requests("ip/").last().parameter("format"), "json");
}

TEST_F(Startup, TheDemoOpensWithNoNetworkAtAll)
{
    device->reachable = false;
    EXPECT_THAT(outcomeOfGate().toStdString(), testing::HasSubstr("no network connection"));
    EXPECT_TRUE(sees("offline demo of an online real-money portal"));
    shot("demo_en");
    language = "ca";
    outcomeOfGate();
    wait(5);
    shot("demo_ca");
    EXPECT_TRUE(sandbox.web.requests("*").isEmpty());
    EXPECT_TRUE(sandbox.game.connections().isEmpty());
}

TEST_F(Startup, AFailedDownloadCanBeTriedAgain)
{
    // Answers to one path are used in the order in which they were scripted. The first attempt
    // fails on the missing list of bundles, the second on a lobby bundle with the wrong content,
    // and the third is held back. That makes two dialogs, one for each turn of the loop.
    answerNext("bundles/en/Android/Android", "", 404);
    answerNext("bundles/en/Android/scene_lobby", "altered");
    std::optional<WebCall> held;
    // Keeping the call without an answer freezes the splash in the middle of the download, so that
    // its texts can be checked and pictured before the file is served.
    sandbox.web.scriptNext("bundles/en/Android/scene_lobby", [&](const WebCall& call) { held = call; });
    startClient();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(waitForText("could not be downloaded"));
        wait(0.5);
        tap("ok");
        wait(0.3);
    }
    ASSERT_TRUE(waitUntil([&] { return held.has_value(); }));
    EXPECT_EQ(textOf("progressText"), "0%");
    EXPECT_EQ(textOf("version"), "v1.0.0");
    wait(0.5);
    shot("startup_splash");
    sandbox.web.serve(*held);
    waitForConnection();
}

TEST_F(Startup, TheNextSplashShowsTheStoredPictureIfItIsOne)
{
    // The first start stores the picture, and the second can show it right away.
    startConnected();
    startClient();
    EXPECT_TRUE(isShown("splashImage"));
    shot("startup_stored_splash");

    // A stored text that cannot be read as a picture must fall back to the logo instead of leaving
    // an empty splash.
    SettingsStore::Instance().setText("SplashImage", "no picture");
    startClient();
    EXPECT_FALSE(isShown("splashImage"));
    EXPECT_TRUE(isShown("logo"));
}

TEST_F(Startup, AForcedUpdateOpensNoConnection)
{
    // A reference into the document that the sandbox serves, so the edits further down apply to
    // the next start. The installed version is 1.0.0: the first entry asks for nothing, the second
    // calls for the update, and the third belongs to another product.
    QList<HTTPAppConfig>& entries = config.document.app.android;
    entries = {{"app.portal", "1.0.0"}, {"app.portal", "2.0", "market://details?id=app.portal", true}, {"other", "1"}};
    const auto answer = [this](const QString& button) {
        waitForText("A new version");
        wait(0.5);
        tap(button);
        wait(1);
    };
    startClient();
    answer("ok");
    EXPECT_EQ(device->openedUrls, QStringList{"market://details?id=app.portal"});
    shot("startup_update");
    // The player goes to the shop and comes back; the dialog must still be there to be answered,
    // and refusing the update quits the client.
    platform().onPause.fire(true);
    platform().onPause.fire(false);
    answer("cancel");
    EXPECT_TRUE(device->hasQuit);
    EXPECT_TRUE(sandbox.game.connections().isEmpty());

    // An address that leads to a local file must not be handed to the device, so the count of
    // opened addresses stays at one.
    entries[1].url = "file:///bin/sh";
    startClient();
    answer("ok");
    EXPECT_EQ(device->openedUrls.size(), 1);

    // With the entry back at the installed version the start goes through, which shows that the
    // version alone had held it up.
    entries[1].version = "1.0.0";
    startConnected();
}

TEST_F(Startup, TheServersAddressComesFromTheDocumentOrTheSettings)
{
    // Starts against an address where the connection fails, so that the dialog marks the end of
    // the first attempt and the address used can be read. A document that names just the domain
    // leaves the port at 8048.
    const auto addressAtFirstAttempt = [this] {
        startClient();
        waitForText("cannot be reached");
        return formatText("{0}:{1}", serverConfigs().ServerAddress, serverConfigs().ServerPort);
    };
    answerNext("config.json", R"( {"domain":"127.0.0.2"} )");
    EXPECT_EQ(addressAtFirstAttempt(), "127.0.0.2:8048");

    // With this setting the address comes from the settings and the document is not fetched: the
    // count of its requests stays at the one from the start before.
    settings["currentServer"] = 3;
    settings["testServer"] = "127.0.0.3";
    EXPECT_EQ(addressAtFirstAttempt(), "127.0.0.3:8048");
    EXPECT_FALSE(serverConfigs().WebConfig);
    EXPECT_EQ(sandbox.web.requests("config.json").size(), 1);
}

TEST_F(Startup, AServerThatIsDownGetsTheDialogAtOnceAndOneAttemptPerTap)
{
    // Stopped before the start, so the very first attempt fails; the dialog must come within half
    // a second and not after a long timeout.
    sandbox.game.stop();
    startClient();
    waitForScene("Loading");
    ASSERT_TRUE(waitForText("cannot be reached", 0.5));
    wait(0.5);
    tap("ok");
    wait(1);
    EXPECT_TRUE(sees("cannot be reached"));

    sandbox.game.listen();
    // The server is back, but the client must not connect by itself while the dialog waits; the
    // tap that follows makes the attempt.
    wait(10);
    EXPECT_TRUE(sandbox.game.connections().isEmpty());
    tap("ok");
    waitForConnection();
}

TEST_F(Startup, AConfigurationThatFailedIsFetchedAgainByTheRetry)
{
    // The document fails once. The retry has to fetch it again, because connecting anew without it
    // would repeat the failure.
    answerNext("config.json", "", 503);
    startClient();
    ASSERT_TRUE(waitForText("cannot be reached"));
    wait(0.5);
    tap("ok");
    waitForConnection();
}

TEST_F(Startup, ARefusedOrUnansweredKeyDoesNotLoadForEver)
{
    // The first request for a key is refused with a message and the second, scripted below, gets
    // no answer at all. The third meets the sandbox's usual behaviour and connects.
    sandbox.game.failNext("crt", 0, 1, "Try later");
    sandbox.game.scriptNext("crt", 0, [](const sandbox::Call&) {});
    startClient();
    ASSERT_TRUE(waitForText("Try later"));
    wait(0.5);
    tap("ok");
    wait(2);
    EXPECT_EQ(textOf("version"), "Version: 1.0.0");
    EXPECT_EQ(textOf("progressText"), "Loading... 75%");
    shot("startup_loading");
    // The unanswered request must end by the client's own timeout; the twenty seconds are a limit
    // for the test, not the expected time.
    ASSERT_TRUE(waitForText("cannot be reached", 20));
    wait(0.5);
    tap("ok");
    waitForConnection();
}

TEST_F(Startup, ADeferredLinkCountsForThreeSeconds)
{
    const auto social = std::make_shared<LinkingNetwork>();
    services.social = social;
    // Starts anew, delivers the link after the given delay in the loading scene, and returns the
    // channel sent with the key exchange.
    const auto channelAfter = [&](double delay, const QString& link) {
        startClient();
        waitForScene("Loading");
        wait(delay);
        social->onLink({.ok = true, .value = link});
        waitForConnection();
        return sentChannel();
    };
    // The four calls depend on their order. A link after 3.1 seconds comes too late and korvan is
    // sent; one after 2.5 seconds counts, with the space before its channel removed. The third
    // link names no channel, so ads from the start before remains, and an empty link brings korvan
    // back.
    EXPECT_EQ(channelAfter(3.1, "app://?channel=late"), "korvan");
    EXPECT_EQ(channelAfter(2.5, "app://?channel= ads"), "ads");
    EXPECT_EQ(channelAfter(0, "app://?utm_source=x"), "ads");
    EXPECT_EQ(channelAfter(0, ""), "korvan");
    EXPECT_EQ(social->events.count("App Install"), 2);

    // The network now never reports that it is up, so no link can arrive and the wait has to be
    // settled in another way.
    social->comesUp = false;
    startClient();
    waitForScene("Loading");
    wait(2.9);
    // At 2.9 seconds, just short of the three, no connection has been begun yet, so the answer
    // given next is still in time to set the channel.
    EXPECT_EQ(NetworkProcessor::state(), NetWorkState::STOP);
    NetworkProcessor::OnGIResponse(R"({"channel":"native"})");
    waitForConnection();
    EXPECT_EQ(sentChannel(), "native");
}

} // namespace
