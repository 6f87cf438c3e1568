/*
 * Stamps frames with a monotonic time only while an observer is set, and reports the stamp and the
 * hand-over time to it.
 */
#include "core/network/queue_waits.h"

#include <atomic>
#include <chrono>

namespace queue_waits {

namespace {

std::atomic<Observer> observer = nullptr;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void observe(Observer newObserver)
{
    observer.store(newObserver, std::memory_order_relaxed);
}

qint64 queuedNow()
{
    return observer.load(std::memory_order_relaxed) ? nowNs() : 0;
}

void handedOn(qint64 queuedNs)
{
    // Loaded once, so that the pointer tested is the one called, even if observe() changes it
    // meanwhile.
    if (const Observer told = observer.load(std::memory_order_relaxed); told && queuedNs != 0)
        told(queuedNs, nowNs());
}

} // namespace queue_waits
