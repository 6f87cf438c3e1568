/*
 * Runs the client's bundle loader against bundles packed on the spot and served by the sandbox web
 * server. The fixture writes loose assets, packs them, points the service at the result and starts
 * a client that reads the manifest; a test then loads by name and looks at the callbacks, the
 * requests the server saw, the mounted resources and the cache on disk. Replies can be scripted
 * one request ahead, which is how slow, broken and missing downloads are made. The cache outlives
 * a restart of the client within a test, while the mounts do not.
 */
#include "bundle_packer/files.h"
#include "bundle_packer/served_tree.h"
#include "config/server_configs.h"
#include "engine/widgets/picture.h"
#include "platform/data_folder.h"
#include "sandbox/services/bundle_service.h"
#include "support/client_test.h"
#include "ui/bundles/load_asset_bundle.h"
#include "ui/layers.h"
#include "ui/scene_manager.h"

#include <QDir>
#include <QJsonDocument>

using namespace LoadAssetBundle;
using sandbox::WebCall;
using testing::ElementsAre;

namespace {

const QByteArray picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

// Notes every ending in order, so that a load which ends twice, or both ways, shows. It is a
// QObject because the callbacks name it as their owner.
struct Outcome : QObject {
    QStringList ends;
    QList<int> percents;

    LoadCallbacks callbacks()
    {
        return {.done = {this, [this] { ends << "done"; }},
                .failed = {this, [this] { ends << "failed"; }},
                .progress = {this, [this](int percent) { percents << percent; }}};
    }
};

class Bundles : public ClientTest {
protected:
    Bundles()
    {
        // scene/game depends on the two others, so loading it takes three bundles.
        publish({
            {"game/bundle.json",
             R"({"name": "scene/game", "dependencies": ["dice", "chips"], "scenes": ["Game"], "templates": ["Badge"]})"},
            {"game/table.svg", picture},
            {"dice/bundle.json", R"({"name": "dice"})"},
            {"dice/one.svg", picture},
            {"chips/bundle.json", R"({"name": "chips"})"},
            {"chips/red.svg", picture},
        });
        // Has to be set before the restart, in which the client asks for the manifest.
        service.folder = work.filePath("served");
        restart();
    }

    void publish(const packer::FileSet& assets)
    {
        packer::writeFolder(work.filePath("assets"), assets);
        packer::packBundles(work.filePath("assets"), work.filePath("served"));
    }
    void restart()
    {
        openClient();
        initBundles();
    }
    QString download(const QString& name)
    {
        Outcome outcome;
        DownloadAssetBundle(name, outcome.callbacks());
        waitUntil([&] { return !outcome.ends.isEmpty(); }, 20);
        // A few frames more, so that a second ending is caught as well: it would read "done,done"
        // and match no expectation.
        frames(3);
        return outcome.ends.join(u',');
    }
    static QString path(const QString& file) { return "bundles/en/Android/" + file; }
    QByteArray served(const QString& file) { return readFile(service.folder + "/en/Android/" + file); }
    // Counts what reached the server, so a load from the cache adds nothing.
    qsizetype fetches(const QString& file) { return sandbox.web.requests(path(file)).size(); }
    // A mounted bundle appears in Qt's resource tree, which is why a plain file check can tell.
    static bool isMounted(const QString& name) { return QFile::exists(":/bundles/" + name + "/bundle.json"); }

    QTemporaryDir work;
    sandbox::BundleService& service = sandbox.service<sandbox::BundleService>();
};

TEST_F(Bundles, DownloadWithProgressAndAreNotFetchedAgainAtTheNextStart)
{
    for (const QString name : {"dice", "chips"}) {
        // The reply announces its full size but sends only half and one byte, and then stays open
        // until the test sends the rest.
        sandbox.web.scriptNext(path(name), [bytes = served(name)](const WebCall& call) {
            call.beginReply(bytes.size());
            call.sendPart(bytes.left(bytes.size() / 2 + 1));
        });
    }
    Outcome outcome;
    DownloadAssetBundle("scene/game", outcome.callbacks());
    // With scene/game whole and both dependencies half in, three equal shares make (1 + 1/2 + 1/2)
    // / 3, about 66.7 percent.
    waitUntil([&] { return !outcome.percents.isEmpty() && outcome.percents.last() >= 66; });
    EXPECT_LE(outcome.percents.last(), 67);
    EXPECT_THAT(outcome.ends, ElementsAre());

    // Goes on at the very byte where the first part stopped, on the call that is still open.
    for (const QString name : {"dice", "chips"})
        sandbox.web.requests(path(name)).last().sendPart(served(name).mid(served(name).size() / 2 + 1));
    frames(5);
    EXPECT_THAT(outcome.ends, ElementsAre("done"));
    EXPECT_EQ(readFile(":/bundles/dice/one.svg"), picture);

    restart();
    EXPECT_FALSE(isMounted("dice"));
    EXPECT_EQ(download("scene/game"), "done");
    // All three were fetched in the first run; the second took them from the cache.
    EXPECT_EQ(fetches("scene/game") + fetches("dice") + fetches("chips"), 3);
    // The manifest, unlike the bundles, is fetched at each start: once in the fixture and once
    // here.
    EXPECT_EQ(fetches("Android"), 2);

    // A damaged cache file must be noticed and replaced by a new download, not mounted.
    writeFileAtomically(dataFolder.filePath("bundles/dice"), "rotten");
    restart();
    EXPECT_EQ(download("dice"), "done");
    EXPECT_EQ(fetches("dice"), 2);
}

TEST_F(Bundles, ABadDependencyFailsTheLoadIsNotCachedAndCanBeTriedAgain)
{
    const QByteArray bytes = served("dice");
    // The altered reply keeps its length, so only a look at the content can find it out. The
    // handlers hold bytes by reference, which therefore has to outlive the loop.
    const std::pair<const char*, sandbox::WebServer::Handler> faults[] = {
        {"missing", [](const WebCall& call) { call.reply("Not found", 404); }},
        {"altered", [&](const WebCall& call) { call.reply(QByteArray(bytes).replace(30, 1, "?")); }},
        {"too long", [&](const WebCall& call) { call.reply(bytes + "more"); }},
        {"cut", [&](const WebCall& call) { call.beginReply(bytes.size()), call.sendPart(bytes.left(50)), call.cut(); }},
    };
    for (const auto& [fault, handler] : faults) {
        // The script serves one request only, so the load after the loop gets the true bundle.
        sandbox.web.scriptNext(path("dice"), handler);
        EXPECT_EQ(download("scene/game"), "failed") << fault;
        // A bad file left in the cache would spoil the next try too.
        EXPECT_FALSE(isMounted("dice") || QFile::exists(dataFolder.filePath("bundles/dice"))) << fault;
    }
    EXPECT_EQ(download("scene/game"), "done");
}

TEST_F(Bundles, OnePublishedAnewDuringTheRunLoadsAtTheSecondTry)
{
    publish({{"dice/two.svg", picture}});
    // The client still goes by the manifest of its start, which the new bytes do not match. The
    // second try succeeds with no restart in between.
    EXPECT_EQ(download("dice"), "failed");
    EXPECT_EQ(download("dice"), "done");
}

TEST_F(Bundles, AStalledDownloadHoldsUpNoOtherAndFailsInTheEnd)
{
    // The handler takes the request and never answers.
    sandbox.web.scriptNext(path("dice"), [](const WebCall&) {});
    Outcome stalled;
    DownloadAssetBundle("dice", stalled.callbacks());
    // The second load joins the fetch under way: one request in all, yet each caller gets an
    // ending of its own.
    DownloadAssetBundle("dice", stalled.callbacks());
    EXPECT_EQ(download("chips"), "done");
    EXPECT_THAT(stalled.ends, ElementsAre());
    wait(16);
    EXPECT_THAT(stalled.ends, ElementsAre("failed", "failed"));
    EXPECT_EQ(fetches("dice"), 1);
}

TEST_F(Bundles, WithoutAManifestOnlyTheDemoLoadsUntilItIsTriedAgain)
{
    // An error status, and replies of status 200 whose body is no manifest, must all leave the
    // client without bundles.
    for (const auto& [body, status] : {std::pair{"", 500}, {"<html>", 200}, {"", 200}}) {
        openClient();
        serverConfigs().AssetBundleURL = sandbox.web.url("bundles/en/");
        sandbox.web.scriptNext(path("Android"), [&](const WebCall& call) { call.reply(body, status); });
        const Future<bool> result = InitBundle();
        ASSERT_TRUE(waitUntil([&] { return result.isReady(); }));
        EXPECT_FALSE(result.value() || IsAssetBundleAvailable());
    }
    EXPECT_EQ(download("dice"), "failed");
    EXPECT_EQ(download("lobby-all"), "done");
    // The one that loaded came without asking the server.
    EXPECT_EQ(fetches("dice") + fetches("lobby-all"), 0);

    initBundles();
    EXPECT_EQ(download("dice"), "done");
}

TEST_F(Bundles, ANameFromTheManifestCannotLeaveTheCacheFolder)
{
    // The entry is a true one, taken from dice, so that nothing but the name can be the reason for
    // the failure.
    const QJsonValue entry = json::parseValue(served("Android"))["bundles"]["dice"];
    const QJsonObject manifest{{"bundles", QJsonObject{{"../escape", entry}, {"/root", entry}}}};
    writeFileAtomically(service.folder + "/en/Android/Android", QJsonDocument(manifest).toJson());
    restart();
    // Counted after the restart, whose own requests are not meant.
    const qsizetype before = sandbox.web.requests("*").size();
    for (const QString name : {"../escape", "/root", "unlisted", ""})
        EXPECT_EQ(download(name), "failed") << name;
    EXPECT_EQ(sandbox.web.requests("*").size(), before);
}

TEST_F(Bundles, EveryHashCheckGetsItsAnswer)
{
    // The answer is the rest of the first CRC line, its leading space kept and its line end
    // dropped; the indent before it and the second CRC line make no difference.
    writeFileAtomically(service.folder + "/en/Android/dice.manifest", "Version: 0\n  CRC: 987\r\nCRC: 1\n");
    QObject owner;
    QStringList answers;
    // Asking twice for one name gives two answers, and a name the server does not know is answered
    // too, with nothing after the sign.
    for (const QString name : {"dice", "dice", "unlisted"})
        CheckHashAssetBundle(name, {&owner, [&, name](const QString& hash) { answers << name + u'=' + hash; }});
    frames(2);
    EXPECT_THAT(answers, ElementsAre("dice= 987", "dice= 987", "unlisted="));
}

TEST_F(Bundles, ScenesAndTemplatesComeOnlyFromABundleThatListsThem)
{
    SceneManager::add("Game", [](QQuickItem* parent) { return Node::create<Node>(parent); });
    Outcome outcome;
    // The scene is registered with the client, but dice does not list it.
    LoadScene("dice", "Game", outcome.callbacks());
    frames(5);
    LoadScene("scene/game", "Game", outcome.callbacks());
    frames(5);
    const QQuickItem* scene = SceneManager::active();
    // The scene is already active, so this ends within the call, with no frame in between, and
    // keeps the same item.
    LoadScene("scene/game", "Game", outcome.callbacks());
    EXPECT_THAT(outcome.ends, ElementsAre("failed", "done", "done"));
    EXPECT_EQ(SceneManager::active(), scene);

    Outcome prefab;
    // The manifest of scene/game lists Badge but not Spinner.
    for (const QString name : {"Badge", "Spinner"}) {
        LoadPrefab("scene/game", name, layerItem(Layer::Front), {&prefab, [&](QQuickItem*) { prefab.ends << "made"; }},
                   prefab.callbacks().failed);
    }
    frames(2);
    EXPECT_THAT(prefab.ends, ElementsAre("made", "failed"));
}

TEST_F(Bundles, TheLastReferenceUnloadsButAPictureKeepsItsArt)
{
    download("chips");
    download("chips");
    // Two loads hold two references, so one unload leaves the bundle mounted.
    UnLoadAsset("chips");
    EXPECT_TRUE(isMounted("chips"));

    auto* image = show<Picture>("Picture {}");
    LoadSprite(image, "dice", "one");
    LoadSprite(image, "chips", "red");
    frames(5);
    // Of two sprites asked for on one picture the later stays.
    EXPECT_EQ(image->source(), "chips/red");

    UnLoadAsset("chips");
    // The third unload, against two downloads and one sprite. The picture still shows the art, so
    // the mount goes only once the picture is destroyed.
    UnLoadAsset("chips");
    EXPECT_TRUE(isMounted("chips"));
    image->destroy();
    frames(2);
    EXPECT_FALSE(isMounted("chips"));
}

} // namespace
