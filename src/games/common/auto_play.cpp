/*
 * Keeps the flag and the count in step, so that a finite run switches itself off when its last
 * round is counted.
 */
#include "games/common/auto_play.h"

void AutoPlay::choose(int count)
{
    m_count = count;
    // Negative counts other than endless mean off: -5 is stored as 0.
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
