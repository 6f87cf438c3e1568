// What the line machines and the 3-reel windows share about a spin: the bet levels in force, auto play by count, how
// big a win is, and the round id as it is shown.
#pragma once

#include "core/money.h"

#include <QList>
#include <QString>

namespace slot_spin {

// The bet levels of a room, and the one chosen. After every room reply and push the choice is kept inside the list;
// an empty list leaves no level, and then nothing may be spun.
class BetLevels {
public:
    void set(const QList<int>& levels, bool resetIndex);
    void next(); // wraps to the first
    bool isEmpty() const { return m_levels.isEmpty(); }
    int index() const { return m_index; }
    void setIndex(int index);
    // 0 when there is no level.
    int value() const { return isEmpty() ? 0 : m_levels[m_index]; }
    const QList<int>& levels() const { return m_levels; }

private:
    QList<int> m_levels;
    int m_index = 0;
};

// Spins left in auto play: -1 without end, 0 off.
class AutoPlay {
public:
    static constexpr int endless = -1;
    static constexpr std::array<int, 4> choices{10, 50, 100, endless};

    bool isOn() const { return m_isOn; }
    int count() const { return m_count; }
    void choose(int count);
    void stop();
    // A reply came for a spin of auto play, or any other: a positive count goes down, and reaching 0 ends it.
    void counted();
    // The count to show; empty without one.
    QString text() const;

private:
    bool m_isOn = false;
    int m_count = 0;
};

enum class WinSize { None, Plain, Big, Super };

// By multiples of the price of the spin; 64-bit throughout.
WinSize winSize(Money win, Money price, int bigFactor, int superFactor);

// "#" and the last five characters; a shorter id whole.
QString shownRoundId(const QString& roundId);

} // namespace slot_spin
