/*
 * Runs the real client through a start and a login, and reports when its stages were reached.
 * runStartUp stamps the start, builds the client and listens to the window's swapped frames; the
 * first splash frame and the first usable lobby frame are each stamped once. The lobby frame then
 * queues the login and the opening of Tai Xiu, after which the report is made and the event loop
 * ends. Two globals join the parts: note counts from mainNs, and the queue observer fills
 * queueWaits, which pacedMsBefore reads.
 */
#include "start_up.h"

#include "app/command_line.h"
#include "core/network/queue_waits.h"
#include "drive/driver.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "engine/stage.h"
#include "hub/top_manager.h"
#include "measures.h"
#include "platform/speaker_audio.h"
#include "sandbox/accounts.h"
#include "session/network_processor.h"
#include "session/scene_base.h"
#include "ui/effect_configs.h"
#include "ui/scene_manager.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <time.h>

namespace {

// Seconds on the Clock that each single runUntil may take, not the run as a whole.
constexpr double patience = 60;

qint64 mainNs = 0;

// Each frame's stay in the message queues, from its queueing to its hand-out.
struct QueueWait {
    // In pacedMsBefore's own list handedNs holds the clipped end of the wait instead of the
    // hand-out.
    qint64 queuedNs;
    qint64 handedNs;
};
std::vector<QueueWait> queueWaits;

// Where the time and the memory go, for whoever reads the log.
void note(const QString& what)
{
    // Seconds and nanoseconds become milliseconds: 1 s and 500,000,000 ns give 1500.
    const auto cpuMs = [](clockid_t clock) {
        timespec cpu{};
        clock_gettime(clock, &cpu);
        return double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6;
    };
    std::fprintf(stderr,
                 "%7.1f ms since main, %5.1f ms of processor time (%5.1f on the main thread), %5.1f MiB at most: %s\n",
                 bench::millisecondsSince(mainNs), cpuMs(CLOCK_PROCESS_CPUTIME_ID), cpuMs(CLOCK_THREAD_CPUTIME_ID),
                 bench::peakResidentMiB(), qPrintable(what));
}

bool runUntil(const std::function<bool()>& condition)
{
    // The condition is tested before any frame runs, so one that already holds costs no time, and
    // it is tested once more after the last frame before the wait gives up.
    for (const double end = Clock::Instance().time() + patience; !condition(); runOnRealClock(Clock::frameSeconds)) {
        if (Clock::Instance().time() >= end)
            return false;
    }
    return true;
}

bool failed(const char* step)
{
    // The result is false in every case, so that a caller can report and leave in one return.
    std::fprintf(stderr, "The measuring run could not %s\n", step);
    return false;
}

// As a player would, by taps; then Tai Xiu, until its table has settled.
bool logInAndOpenTaiXiu(Driver& driver)
{
    // The tap is itself the condition: it is tried again each frame until it succeeds, since the
    // button may not be there yet.
    if (!runUntil([&] { return driver.tap("openLogin"); }) || !runUntil([&] { return driver.find("userName"); }))
        return failed("open the login");
    if (!driver.type("userName", sandbox::Accounts::readyUserName) ||
        !driver.type("password", sandbox::Accounts::readyPassword) || !driver.tap("login"))
        return failed("fill in the login");
    if (!runUntil([&] { return driver.find("logout") != nullptr; }))
        return failed("log in");
    note("logged in");
    // The lobby may have opened it by itself.
    if (!driver.find("betBig"))
        TopManager::ShowGameMiniTaiXiu();
    if (!runUntil([&] { return driver.find("betBig") != nullptr; }))
        return failed("open Tai Xiu");
    note("Tai Xiu open");
    // The peak memory is read after this, so it takes in what the table loads while it settles.
    runOnRealClock(2);
    note("Tai Xiu settled");
    return true;
}

// How much of the time before `endNs` some frame spent waiting as the queues must make it wait: for its fixed step and
// then a frame, so at most one of each. Waits that overlap count once; what a frame waited beyond that is the client's
// own, and is not counted.
double pacedMsBefore(qint64 endNs)
{
    constexpr auto longestNs = qint64((Clock::fixedStepSeconds + Clock::frameSeconds) * 1e9);
    std::vector<QueueWait> spans;
    for (const QueueWait& wait : queueWaits) {
        // A wait ends at the earliest of its hand-out, the longest wait the queues can impose, and
        // endNs. A frame queued at endNs or later gets no length and is dropped below.
        const qint64 end = std::min({wait.handedNs, wait.queuedNs + longestNs, endNs});
        if (end > wait.queuedNs)
            spans.push_back({wait.queuedNs, end});
    }
    // The sweep remembers only how far time is covered, so it needs the spans by their start.
    std::ranges::sort(spans, {}, &QueueWait::queuedNs);
    qint64 pacedNs = 0;
    qint64 coveredTo = 0;
    for (const QueueWait& span : spans) {
        // Only the part past the covered time is added: spans of 0 to 30 ms and 20 to 50 ms give
        // 30 + 20 = 50, not 60.
        const qint64 from = std::max(span.queuedNs, coveredTo);
        if (span.handedNs > from)
            pacedNs += span.handedNs - from;
        // The maximum matters when a span lies inside an earlier one: after 0 to 50, a span of 10
        // to 20 must leave the cover at 50.
        coveredTo = std::max(coveredTo, span.handedNs);
    }
    return double(pacedNs) / 1e6;
}

} // namespace

double fixedWaitsToLobbyMs()
{
    return 1000 * (EffectConfigs::LoadSceneDelay + EffectConfigs::TransformViewDuration);
}

int runStartUp(int argc, char** argv)
{
    // Comes first, as every note is measured from it.
    mainNs = bench::nowNs();
    // An unset variable reads as 0, and the line is then left out.
    if (const qint64 startedNs = qgetenv(bench::startedEnvironment).toLongLong(); startedNs > 0)
        std::fprintf(stderr, "%7.1f ms from the process's start to main\n", double(mainNs - startedNs) / 1e6);
    // Set before the client exists, so that its earliest messages are observed too.
    queue_waits::observe([](qint64 queuedNs, qint64 handedNs) { queueWaits.push_back({queuedNs, handedNs}); });
    QGuiApplication application(argc, argv);
    note("application");
    // qFatal ends the process; the return after it only gives the lambda its type.
    ClientOptions options = optionsFromCommandLine("A measuring run of the client.", [] {
        qFatal("A measuring run needs --settings");
        return QJsonObject();
    });
    // As the program does.
    options.services.audio = std::make_shared<SpeakerAudio>();
    note("options");
    Client client(options);
    note("client");
    SceneManager::Instance().onLoaded.add(&application, [&](const QString& name) { note("scene " + name); });
    const FrameLoop loop([](double seconds) { Clock::Instance().advance(seconds); });
    Driver driver(runOnRealClock);

    // Zero means not reached yet, which is also what lets each instant be stamped only once. The
    // lambdas below hold these locals by reference, so they must live until exec returns.
    double firstFrameNs = 0;
    double lobbyNs = 0;
    double pacedToLobbyMs = 0;
    QQuickWindow& window = Stage::Instance().window();
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, [&] {
        if (firstFrameNs == 0 && SceneManager::activeName() == u"Splash") {
            firstFrameNs = double(bench::nowNs());
            note("first frame");
        }
        // Usable: connected, and no cover lies over the lobby.
        if (lobbyNs == 0 && SceneManager::activeName() == SceneBase::lobbyScene &&
            NetworkProcessor::state() == NetWorkState::CONNECTED && !driver.find("sceneCover")) {
            // Stamped before the sums and the printing below, so their cost stays out of the
            // figure.
            lobbyNs = double(bench::nowNs());
            pacedToLobbyMs = pacedMsBefore(qint64(lobbyNs));
            note(QString("usable lobby, after %1 frames that waited %2 ms in the queues as they must")
                     .arg(queueWaits.size())
                     .arg(pacedToLobbyMs, 0, 'f', 1));
            for (const QueueWait& wait : queueWaits)
                std::fprintf(stderr, "  queued at %.1f ms, waited %.1f ms\n", double(wait.queuedNs - mainNs) / 1e6,
                             double(wait.handedNs - wait.queuedNs) / 1e6);
            // Queued, because the login runs many more frames and must not do so from inside the
            // handler of one.
            QMetaObject::invokeMethod(
                &application,
                [&] {
                    const bool done = logInAndOpenTaiXiu(driver);
                    bench::report({{"firstFrameNs", firstFrameNs},
                                   {"lobbyNs", lobbyNs},
                                   {"pacedToLobbyMs", pacedToLobbyMs},
                                   {"peakMiB", bench::peakResidentMiB()}});
                    // The report is printed even when a step failed; the exit code tells the two
                    // apart.
                    QCoreApplication::exit(done ? 0 : 1);
                },
                Qt::QueuedConnection);
        }
    });
    client.start();
    note("started");
    return QGuiApplication::exec();
}
