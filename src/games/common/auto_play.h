// Auto play by count, as the slot machines and mini poker keep it: a number of rounds, or without end.
#pragma once

#include <QString>

#include <array>

// Rounds left in auto play: -1 without end, 0 off.
class AutoPlay {
public:
    static constexpr int endless = -1;
    static constexpr std::array<int, 4> choices{10, 50, 100, endless};

    bool isOn() const { return m_isOn; }
    int count() const { return m_count; }
    void choose(int count);
    void stop();
    // A reply came for a round of auto play, or any other: a positive count goes down, and reaching 0 ends it.
    void counted();
    // The count to show; empty without one.
    QString text() const;

private:
    bool m_isOn = false;
    int m_count = 0;
};
