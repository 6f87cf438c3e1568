// What the line machines and the 3-reel windows share about a spin: the bet levels in force, auto play by count, how
// big a win is, and the round id as it is shown.
#pragma once

#include "core/money.h"
#include "games/common/auto_play.h"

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

using AutoPlay = ::AutoPlay;

enum class WinSize { None, Plain, Big, Super };

// By multiples of the price of the spin; 64-bit throughout.
WinSize winSize(Money win, Money price, int bigFactor, int superFactor);

// "#" and the last five characters; a shorter id whole.
QString shownRoundId(const QString& roundId);
// The rooms of a family share one round push: an id that begins with a room index and "-" belongs to that room alone,
// and one without that mark to every room.
bool isRoundOf(const QString& roundId, int roomIndex);

} // namespace slot_spin
