// The sandbox's own time, which outlasts any run of the client. Its owner advances it.
#pragma once

#include <QDateTime>

#include <functional>
#include <map>

namespace sandbox {

class Timeline {
public:
    void advance(double seconds);
    // Moves the date on as if the server had stood still meanwhile: whatever was due comes as long after the leap as
    // it would have come after now, and nothing runs for the time leapt over. Tests leap days this way, which would
    // otherwise play every round of every game in between.
    void leap(double seconds);
    void after(double seconds, std::function<void()> action);
    void every(double seconds, std::function<void()> action);

    qint64 milliseconds() const { return m_now / 1000; }
    qint64 unixTime() const { return m_startedAt + m_now / 1'000'000; }

private:
    const qint64 m_startedAt = QDateTime::currentSecsSinceEpoch();
    qint64 m_now = 0; // microseconds
    std::multimap<qint64, std::function<void()>> m_due;
};

} // namespace sandbox
