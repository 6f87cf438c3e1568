/*
 * Takes times from the monotonic clock and memory from the kernel's status of this process,
 * reduces samples to a percentile, and prints figures as one marked line for the parent process to
 * parse.
 */
#include "measures.h"

#include <QFile>
#include <QJsonDocument>

#include <malloc.h>
#include <time.h>

namespace bench {

namespace {

// A line of /proc/self/status such as "VmRSS:     1234 kB".
double statusMiB(const QByteArray& key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon keeps a key from matching a longer one that begins with it. The figure is in
        // kB, so 2048 gives 2.
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

} // namespace

qint64 nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double millisecondsSince(qint64 startNs)
{
    return double(nowNs() - startNs) / 1e6;
}

double residentMiB()
{
    return statusMiB("VmRSS");
}

double peakResidentMiB()
{
    return statusMiB("VmHWM");
}

void releaseFreeMemory()
{
    malloc_trim(0);
}

double percentile(QList<double> values, double nth)
{
    if (values.isEmpty())
        return 0;
    std::ranges::sort(values);
    // A fractional rank: four values with nth 0.5 give 1.5, halfway between the second and the
    // third.
    const double at = nth * double(values.size() - 1);
    const auto below = qsizetype(at);
    // At nth 1 nothing lies above the last value, so the index is held there.
    const qsizetype above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

void report(const QJsonObject& figures)
{
    std::printf("%s%s\n", reportMark, QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

} // namespace bench
