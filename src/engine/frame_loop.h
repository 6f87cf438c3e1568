// Advances a clock in real time, for as long as it exists. The only timer that decides anything.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class FrameLoop {
public:
    explicit FrameLoop(std::function<void(double seconds)> advance);

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLastFrame;
};
