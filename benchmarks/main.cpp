// portal-bench: with no arguments it runs every benchmark, each in fresh processes, and prints one JSON line per
// benchmark: name, value, floor, ratio, limit, ok. Times are in milliseconds and memory in MiB.
//
// A limit bounds the ratio of value to floor, but for busy_frame and open_screen, where it bounds the value.
//
//     portal-bench [--runs N] [--only NAME,...] [--keep DIR]
//     portal-bench --start-up --settings FILE --data DIR     one measuring run of the start
//     portal-bench --gtest_filter=*.NAME                      one measuring run on the test clock
#include "measures.h"
#include "start_up.h"
#include "support/run_tests.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>

namespace {

struct Benchmark {
    QString name;
    double limit;
    bool limitsValue = false;
    int runs = 5;
};

const QList<Benchmark> benchmarks = {
    {"first_frame", 2},
    {"to_lobby", 4},
    {"to_lobby_own", 4},
    {"memory", 2.5},
    {"receive", 1.5, false, 1}, // each run repeats the measure in itself
    {"busy_frame", 25.0 / 4, true, 1},
    {"open_screen", 4 * 25.0, true, 3},
    {"soak", 1.05, false, 3},
    {"xocdia_payout", 4, false, 3},
    {"slot_spin", 2, false, 3},
    {"fish_work", 1.5, false, 3},
    {"fish_frame", 1.5, false, 3},
};

// Measured together, from the same runs of the start.
const QStringList startUpBenchmarks = {"first_frame", "to_lobby", "to_lobby_own", "memory"};

QString programPath(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void appendToLog(const QString& log, const QString& text)
{
    QFile file(log);
    if (file.open(QIODevice::Append))
        file.write(text.toUtf8());
}

// Runs a measuring process to its end and takes its figures. Nothing when it failed; its log goes to `log`.
std::optional<QJsonObject> measure(const QString& program, const QStringList& arguments, const QString& log,
                                   qint64* startNs = nullptr)
{
    QProcess process;
    process.setStandardErrorFile(log, QIODevice::Append);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const qint64 start = bench::nowNs();
    // Lets the measured process tell in its log how long it took to reach its main.
    environment.insert(bench::startedEnvironment, QString::number(start));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (startNs)
        *startNs = start;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        appendToLog(log, QString("%1 %2 ended badly: %3\n").arg(program, arguments.join(u' '), process.errorString()));
        return std::nullopt;
    }
    std::optional<QJsonObject> figures;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith(bench::reportMark))
            figures = QJsonDocument::fromJson(line.mid(qsizetype(std::strlen(bench::reportMark)))).object();
    }
    return figures;
}

void print(const Benchmark& benchmark, double value, double floor)
{
    const double ratio = floor > 0 ? value / floor : 0;
    const bool ok = benchmark.limitsValue ? value <= benchmark.limit : floor > 0 && ratio <= benchmark.limit;
    // By hand, since Qt would sort the members.
    std::printf("{\"name\":\"%s\",\"value\":%.2f,\"floor\":%.2f,\"ratio\":%.2f,\"limit\":%.2f,\"ok\":%s}\n",
                qPrintable(benchmark.name), value, floor, ratio, benchmark.limit, ok ? "true" : "false");
    std::fflush(stdout);
}

void printFailure(const QString& name, const QString& log)
{
    std::printf("{\"name\":\"%s\",\"ok\":false,\"error\":\"the run failed; see %s\"}\n", qPrintable(name),
                qPrintable(log));
    std::fflush(stdout);
}

const Benchmark& benchmarkNamed(const QString& name)
{
    return *std::ranges::find(benchmarks, name, &Benchmark::name);
}

// The sandbox in a process of its own, so that the client's process holds the client alone.
class SandboxProcess {
public:
    explicit SandboxProcess(const QString& folder, const QString& log) : settings(folder + "/sandbox.json")
    {
        process.setStandardOutputFile(log, QIODevice::Append);
        process.setStandardErrorFile(log, QIODevice::Append);
        process.start(programPath("portal-sandbox"), {"--port", "0", "--web-port", "0", "--write-settings", settings});
        process.waitForStarted();
        while (!QFile::exists(settings) && process.state() != QProcess::NotRunning)
            QThread::msleep(20);
        QThread::msleep(100); // the file is written whole before the sandbox serves
    }
    ~SandboxProcess()
    {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
    }
    bool isRunning() const { return process.state() == QProcess::Running; }

    const QString settings;

private:
    QProcess process;
};

// first_frame, to_lobby, to_lobby_own and memory, from the same runs: the client and the floor window take turns.
void runStartUps(const QSet<QString>& chosen, int runs, const QString& folder)
{
    const QString log = folder + "/start_up.log";
    const SandboxProcess sandbox(folder, log);
    const QStringList client = {"--start-up", "--settings", sandbox.settings, "--data", folder + "/data",
                                "--language", "en"};
    // Fills the caches of bundles and layouts; it is not counted.
    if (!sandbox.isRunning() || !measure(programPath("portal-bench"), client, log)) {
        for (const QString& name : startUpBenchmarks)
            if (chosen.contains(name))
                printFailure(name, log);
        return;
    }
    QList<double> firstFrames, lobbies, ownLobbies, memories, floorFrames, floorMemories;
    for (int run = 0; run < runs; ++run) {
        qint64 start = 0;
        const std::optional<QJsonObject> floor = measure(programPath("portal-bench-floor"), {}, log, &start);
        if (floor) {
            floorFrames.append((floor->value("firstFrameNs").toDouble() - double(start)) / 1e6);
            floorMemories.append(floor->value("peakMiB").toDouble());
        }
        const std::optional<QJsonObject> figures = measure(programPath("portal-bench"), client, log, &start);
        if (figures) {
            firstFrames.append((figures->value("firstFrameNs").toDouble() - double(start)) / 1e6);
            lobbies.append((figures->value("lobbyNs").toDouble() - double(start)) / 1e6 - fixedWaitsToLobbyMs());
            ownLobbies.append(lobbies.last() - figures->value("pacedToLobbyMs").toDouble());
            memories.append(figures->value("peakMiB").toDouble());
            appendToLog(log, QString("Run %1: first frame %2 ms, to the lobby %3 ms, our own %4 ms, floor %5 ms\n")
                                 .arg(run + 1)
                                 .arg(firstFrames.last(), 0, 'f', 1)
                                 .arg(lobbies.last(), 0, 'f', 1)
                                 .arg(ownLobbies.last(), 0, 'f', 1)
                                 .arg(floor ? floorFrames.last() : 0, 0, 'f', 1));
        }
    }
    const auto show = [&](const QString& name, const QList<double>& values, const QList<double>& floors) {
        if (!chosen.contains(name))
            return;
        if (values.size() < runs || floors.size() < runs)
            printFailure(name, log);
        else
            print(benchmarkNamed(name), bench::median(values), bench::median(floors));
    };
    show("first_frame", firstFrames, floorFrames);
    show("to_lobby", lobbies, floorFrames);
    show("to_lobby_own", ownLobbies, floorFrames);
    show("memory", memories, floorMemories);
}

// A benchmark on the test clock, in processes of its own.
void runOnTestClock(const Benchmark& benchmark, int runs, const QString& folder)
{
    const QString log = folder + '/' + benchmark.name + ".log";
    QList<double> values, floors;
    for (int run = 0; run < runs; ++run) {
        const std::optional<QJsonObject> figures =
            measure(programPath("portal-bench"), {"--gtest_filter=*." + benchmark.name}, log);
        if (!figures) {
            printFailure(benchmark.name, log);
            return;
        }
        values.append(figures->value("value").toDouble());
        floors.append(figures->value("floor").toDouble());
    }
    print(benchmark, bench::median(values), bench::median(floors));
}

int runAll(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the client against its floors, and prints one JSON line per benchmark.");
    parser.addHelpOption();
    const QCommandLineOption runsOption("runs", "Runs of each benchmark, in place of its own number.", "N");
    const QCommandLineOption onlyOption("only", "Only these benchmarks.", "NAME,...");
    const QCommandLineOption keepOption("keep", "Keeps the logs and data in this folder.", "DIR");
    parser.addOptions({runsOption, onlyOption, keepOption});
    parser.process(application);

    QSet<QString> chosen;
    for (const Benchmark& benchmark : benchmarks)
        chosen.insert(benchmark.name);
    if (parser.isSet(onlyOption)) {
        const QStringList names = parser.value(onlyOption).split(u',');
        for (const QString& name : names) {
            if (!chosen.contains(name)) {
                std::fprintf(stderr, "There is no benchmark \"%s\"\n", qPrintable(name));
                return 2;
            }
        }
        chosen = QSet<QString>(names.begin(), names.end());
    }
    const auto runsOf = [&](const Benchmark& benchmark) {
        return parser.isSet(runsOption) ? std::max(1, parser.value(runsOption).toInt()) : benchmark.runs;
    };

    QTemporaryDir temporary;
    const QString folder = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    QDir().mkpath(folder);
    // The layouts' compiled cache belongs to the run, and warms up in it.
    qputenv("XDG_CACHE_HOME", (folder + "/cache").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");

    if (std::ranges::any_of(startUpBenchmarks, [&](const QString& name) { return chosen.contains(name); }))
        runStartUps(chosen, runsOf(benchmarkNamed("first_frame")), folder);
    for (const Benchmark& benchmark : benchmarks) {
        if (chosen.contains(benchmark.name) && !startUpBenchmarks.contains(benchmark.name))
            runOnTestClock(benchmark, runsOf(benchmark), folder);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--start-up") == 0) {
        argv[1] = argv[0];
        return runStartUp(argc - 1, argv + 1);
    }
    for (int at = 1; at < argc; ++at) {
        if (std::strncmp(argv[at], "--gtest", 7) == 0)
            return runTests(argc, argv);
    }
    return runAll(argc, argv);
}
