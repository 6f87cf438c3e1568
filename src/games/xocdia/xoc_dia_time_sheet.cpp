/*
 * Keeps the latest 28 outcomes: a 29th drops the oldest before it is added, and each change
 * signals the readers of marks.
 */
#include "games/xocdia/xoc_dia_time_sheet.h"

void XocDiaTimeSheet::AddToTimeSheet(int parity)
{
    while (m_odd.size() >= maxTimeSheet)
        m_odd.removeFirst();
    m_odd.append(parity != 0);
    emit marksChanged();
}

void XocDiaTimeSheet::ClearTimeSheet()
{
    m_odd.clear();
    emit marksChanged();
}

QVariantList XocDiaTimeSheet::marks() const
{
    QVariantList marks;
    for (const bool isOdd : m_odd)
        marks.append(isOdd);
    return marks;
}
