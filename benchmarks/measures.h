// What the benchmarks measure with, and how a measuring run hands its figures to ./bench.
#pragma once

#include <QJsonObject>
#include <QList>

namespace bench {

// The monotonic clock, which every process of one machine shares.
qint64 nowNs();
double millisecondsSince(qint64 startNs);
// Of this process, in MiB.
double residentMiB();
double peakResidentMiB();
// Hands freed memory back to the system, so that resident memory shows what is still held.
void releaseFreeMemory();

// nth of 0 is the least and 1 the greatest; between them values are interpolated.
double percentile(QList<double> values, double nth);
inline double median(const QList<double>& values)
{
    return percentile(values, 0.5);
}

// One line "FIGURES {...}" on standard output; ./bench reads the last one.
void report(const QJsonObject& figures);
inline constexpr char reportMark[] = "FIGURES ";

// Holds the instant of the monotonic clock at which ./bench started the measuring process.
inline constexpr char startedEnvironment[] = "PORTAL_BENCH_STARTED_NS";

} // namespace bench
