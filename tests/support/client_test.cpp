/*
 * Runs the real client and the sandbox in one process and moves both through time together, one
 * frame at a time. Before and after each frame it waits, in real time, until the bytes sent by
 * either side have arrived, so a test does not depend on the speed of the machine. Opening builds
 * a client from the current settings, and closing destroys it along with all singletons, so one
 * test can restart it. Taps and reads go through the driver, and failures carry a dump of the
 * visible texts.
 */
#include "support/client_test.h"

#include "config/server_configs.h"
#include "core/network/network_client.h"
#include "engine/clock.h"
#include "platform/http.h"
#include "ui/bundles/load_asset_bundle.h"
#include "ui/layers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QQuickWindow>

namespace {

// Guards logText, since Qt may call the message handler from any thread.
QMutex logLock;
QString logText;

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // A fatal message is printed at once, because Qt aborts the program after the handler returns
    // and the destructor would never show the log.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("PORTAL_TEST_LOG"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtWarningMsg && (message.contains(".qml") || message.startsWith("There is no picture")))
        ADD_FAILURE() << message;
    const QMutexLocker lock(&logLock);
    logText += message + u'\n';
}

// Drawing every frame would take most of a test's time; a shot draws when it is taken.
class NoDrawing : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the window's request to redraw; other events pass.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

void processEvents()
{
    QCoreApplication::processEvents();
    // Called outside an event loop, processEvents leaves objects given to deleteLater alive, so
    // their deletion is delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

ClientTest::ClientTest()
{
    logText.clear();
    qInstallMessageHandler(recordMessage);
    EXPECT_TRUE(sandbox.listen());
    settings = sandbox.clientSettings();
}

ClientTest::~ClientTest()
{
    // Closes while the handler is still installed, so a QML warning during the teardown also fails
    // the test.
    closeClient();
    qInstallMessageHandler(nullptr);
    if (HasFailure())
        std::fprintf(stderr, "The end of the log:\n%s", qPrintable(log().right(2000)));
}

void ClientTest::openClient()
{
    closeClient();
    QString error;
    const std::optional<AppSettings> loaded = AppSettings::load(settings, error);
    ASSERT_TRUE(loaded) << error;
    m_client.emplace(ClientOptions{*loaded, dataFolder.path(), language, services});
    runIfSet(registerExtras);
    // The same seed at each opening makes random choices repeat from run to run.
    Random::Instance().seed(1);
    // The client's date starts at the sandbox's time; from here frames() moves both by the same
    // step.
    Clock::Instance().setDateTime(QDateTime::fromSecsSinceEpoch(sandbox.time.unixTime()));
    QQuickWindow& window = Stage::Instance().window();
    // The window is the filter's parent and deletes it.
    window.installEventFilter(new NoDrawing(&window));
    processEvents();
}

void ClientTest::startClient()
{
    openClient();
    m_client->start();
}

void ClientTest::closeClient()
{
    // The client goes before the singletons, and deferred deletions come last. With no client
    // open, the reset does nothing.
    m_client.reset();
    singletons::destroyAll();
    processEvents();
}

void ClientTest::connectToSandbox()
{
    NetworkClient::Init("127.0.0.1", sandbox.game.port());
    NetworkClient::StartNetwork();
    settleNetwork();
}

void ClientTest::initBundles()
{
    serverConfigs().AssetBundleURL = appSettings().AssetBundleUrl + language + u'/';
    (void)LoadAssetBundle::InitBundle();
    waitUntil(LoadAssetBundle::IsAssetBundleAvailable);
}

QQuickItem* ClientTest::showItem(const QByteArray& qml)
{
    return layouts::createFromText("import QtQuick\nimport Portal.Ui\n" + qml, layerItem(Layer::Scene));
}

void ClientTest::wait(double seconds)
{
    // Rounds up to whole frames, with a little slack for floating point: 30.0000000001 frames
    // count as 30, but 30.5 as 31.
    frames(int(std::ceil(seconds * Clock::framesPerSecond - 1e-6)));
}

void ClientTest::frames(int count)
{
    // Settles first, so that what the test has just set off arrives before time moves. A count of
    // 0 therefore still settles.
    settleNetwork();
    for (int frame = 0; frame < count; ++frame) {
        sandbox.time.advance(Clock::frameSeconds);
        Clock::Instance().advance();
        Driver::layOut();
        settleNetwork();
    }
}

bool ClientTest::waitUntil(const std::function<bool()>& condition, double limit)
{
    // The condition is asked before the limit, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts. The limit is in seconds of the client's
    // clock.
    for (const double end = Clock::Instance().time() + limit; !condition(); frames(1)) {
        if (Clock::Instance().time() >= end) {
            ADD_FAILURE() << "Waited " << limit << " s in vain. " << screenDump();
            return false;
        }
    }
    return true;
}

bool ClientTest::waitForText(const QString& part, double limit)
{
    // Puts the text into the failure message, as waitUntil knows only a condition.
    SCOPED_TRACE(part);
    return waitUntil([&] { return sees(part); }, limit);
}

bool ClientTest::waitFor(const QString& name, double limit)
{
    SCOPED_TRACE(name);
    return waitUntil([&] { return isShown(name); }, limit);
}

void ClientTest::tap(const QString& name)
{
    EXPECT_TRUE(driver.tap(name)) << "Cannot tap " << name << ". " << screenDump();
}

void ClientTest::type(const QString& name, const QString& text)
{
    EXPECT_TRUE(driver.type(name, text)) << "Cannot type into " << name << ". " << screenDump();
}

void ClientTest::drag(const QString& name, double dx, double dy)
{
    EXPECT_TRUE(driver.drag(name, {dx, dy})) << "Cannot drag " << name << ". " << screenDump();
}

bool ClientTest::sees(const QString& part)
{
    return std::ranges::any_of(driver.texts(), [&](const Driver::Text& each) { return each.text.contains(part); });
}

QString ClientTest::textOf(const QString& name)
{
    const QStringList texts = textsOf(name);
    return texts.isEmpty() ? QString() : texts.last();
}

QStringList ClientTest::textsOf(const QString& name)
{
    QStringList texts;
    for (const Driver::Text& each : driver.texts()) {
        if (each.name == name)
            texts.append(each.text);
    }
    return texts;
}

void ClientTest::shot(const QString& name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../shots");
    folder.mkpath(".");
    // For PNG, a higher quality means less compression and a quicker save, with the same pixels.
    constexpr int quickCompression = 80;
    EXPECT_TRUE(driver.shot().save(folder.filePath(name + ".png"), nullptr, quickCompression));
}

QString ClientTest::log()
{
    const QMutexLocker lock(&logLock);
    return logText;
}

void ClientTest::settleNetwork()
{
    constexpr int patienceMs = 30'000;
    processEvents();
    for (const QDeadlineTimer deadline(patienceMs); !isNetworkQuiet(); processEvents()) {
        // The patience is real time, as the test clock stands still here. The assertion leaves
        // only this function, so the caller goes on.
        ASSERT_FALSE(deadline.hasExpired()) << "The network does not come to rest";
        QThread::usleep(20);
    }
    // The piece of a held answer that was sent cannot be counted, so give it a moment.
    if (sandbox.web.heldCount() > 0)
        QThread::usleep(300);
}

bool ClientTest::isNetworkQuiet()
{
    // Requests that the sandbox holds back may stay open: 2 pending with 2 held is quiet, 3 with 2
    // is not.
    if (Http::existing() && Http::existing()->pendingCount() > sandbox.web.heldCount())
        return false;
    const FrameSocket::Traffic client = NetworkClient::traffic();
    if (!client.isOpen)
        return !client.isConnecting;
    // Finds the server's end by the client's port and compares both directions. Counting decoded
    // bytes means that data received but not yet decoded is still in flight. Until the server has
    // accepted the connection nothing matches, which also counts as not quiet.
    return std::ranges::any_of(sandbox.game.connections(), [&](const sandbox::Connection* server) {
        return server->peerPort() == client.localPort && server->bytesReceived == client.bytesSent &&
               server->bytesSent == client.bytesDecoded;
    });
}

QString ClientTest::screenDump()
{
    QStringList texts;
    for (const auto& [name, text] : driver.texts())
        texts.append(name + u'=' + text);
    return "On the screen: " + texts.join(" | ");
}
