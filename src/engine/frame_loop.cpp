#include "engine/frame_loop.h"

#include "engine/clock.h"

FrameLoop::FrameLoop(std::function<void(double)> advance)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this, advance = std::move(advance)] {
        // After a suspension the clock goes on where it was, and does not run hours of steps at once.
        constexpr double longestFrame = 1.0;
        const double seconds = double(m_sinceLastFrame.nsecsElapsed()) / 1e9;
        m_sinceLastFrame.start();
        Clock::Instance().addSuspension(std::max(0.0, seconds - longestFrame));
        advance(std::min(seconds, longestFrame));
    });
    m_sinceLastFrame.start();
    m_timer.start(1000 / Clock::framesPerSecond);
}
