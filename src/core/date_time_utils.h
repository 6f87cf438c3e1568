// Unix seconds to and from dates.
#pragma once

#include <QDateTime>

#include <cmath>

namespace DateTimeUtils {

// In UTC. A time beyond the years 1 to 9999 is taken as the nearest one within them.
inline QDateTime FromUnixTime(qint64 unixTime)
{
    return QDateTime::fromSecsSinceEpoch(qBound(-62'135'596'800LL, unixTime, 253'402'300'799LL), Qt::UTC);
}

// Of the date's clock reading, whatever its time zone; half a second goes to the even neighbour.
inline qint64 ToUnixTime(const QDateTime& date)
{
    return std::llrint(double(QDateTime(date.date(), date.time(), Qt::UTC).toMSecsSinceEpoch()) / 1000);
}

} // namespace DateTimeUtils
