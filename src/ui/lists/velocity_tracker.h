// The mean speed of a drag along one axis. A sample that turns the direction round does not count.
#pragma once

class VelocityTracker {
public:
    void reset(double now)
    {
        *this = {};
        m_start = m_last = now;
    }

    void add(double move, double now)
    {
        const int direction = (move > 0) - (move < 0);
        if (m_direction == 0 || m_direction == direction)
            m_distance += move;
        m_direction = direction;
        m_last = now;
    }

    // In units a second; 0 when no time has passed.
    double compute() const { return m_last > m_start ? m_distance / (m_last - m_start) : 0; }

private:
    double m_start = 0;
    double m_last = 0;
    double m_distance = 0;
    int m_direction = 0;
};
