/*
 * Keeps the chosen bet level inside its list, grades a win against the spin's price, and shortens
 * or matches round ids.
 */
#include "games/slots/core/slot_core.h"

namespace slot_spin {

void BetLevels::set(const QList<int>& levels, bool resetIndex)
{
    m_levels = levels;
    setIndex(resetIndex ? 0 : m_index);
}

void BetLevels::setIndex(int index)
{
    // A kept index past the end falls to the last level: 4 with three levels becomes 2.
    m_index = isEmpty() ? 0 : std::clamp(index, 0, int(m_levels.size()) - 1);
}

void BetLevels::next()
{
    if (!isEmpty())
        m_index = (m_index + 1) % int(m_levels.size());
}

WinSize winSize(Money win, Money price, int bigFactor, int superFactor)
{
    if (win <= 0)
        return WinSize::None;
    // Tested before Big, which a super win can also reach; without a price, a win stays Plain.
    if (price > 0 && win >= Money(superFactor) * price)
        return WinSize::Super;
    if (price > 0 && win >= Money(bigFactor) * price)
        return WinSize::Big;
    return WinSize::Plain;
}

QString shownRoundId(const QString& roundId)
{
    return "#" + roundId.right(5);
}

bool isRoundOf(const QString& roundId, int roomIndex)
{
    const qsizetype mark = roundId.indexOf('-');
    bool isNumber = false;
    const int room = roundId.left(mark).toInt(&isNumber);
    // For room 3, "3-991" passes and "4-991" does not; "991" and "x-991" pass for every room.
    return mark <= 0 || !isNumber || room == roomIndex;
}

} // namespace slot_spin
