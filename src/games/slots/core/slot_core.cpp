#include "games/slots/core/slot_core.h"

namespace slot_spin {

void BetLevels::set(const QList<int>& levels, bool resetIndex)
{
    m_levels = levels;
    setIndex(resetIndex ? 0 : m_index);
}

void BetLevels::setIndex(int index)
{
    m_index = isEmpty() ? 0 : std::clamp(index, 0, int(m_levels.size()) - 1);
}

void BetLevels::next()
{
    if (!isEmpty())
        m_index = (m_index + 1) % int(m_levels.size());
}

void AutoPlay::choose(int count)
{
    m_count = count;
    m_isOn = count > 0 || count == endless;
    if (!m_isOn)
        m_count = 0;
}

void AutoPlay::stop()
{
    m_isOn = false;
    m_count = 0;
}

void AutoPlay::counted()
{
    if (m_count > 0 && --m_count == 0)
        m_isOn = false;
}

QString AutoPlay::text() const
{
    return m_isOn && m_count > 0 ? QString::number(m_count) : QString();
}

WinSize winSize(Money win, Money price, int bigFactor, int superFactor)
{
    if (win <= 0)
        return WinSize::None;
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

} // namespace slot_spin
