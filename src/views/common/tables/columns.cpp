#include "views/common/tables/columns.h"

#include "core/date_time_utils.h"
#include "ui/theme_color.h"

namespace columns {

QString serverTime(qint64 unixTime, const QString& format)
{
    constexpr int secondsAheadOfUtc = 7 * 3600;
    return DateTimeUtils::FromUnixTime(unixTime).addSecs(secondsAheadOfUtc).toString(format);
}

QString onTwoLines(QString time)
{
    return time.replace(u' ', u'\n');
}

Cell moneyCell(const QString& amount)
{
    return {.text = amount, .color = themeColor("gold"), .bold = true};
}

} // namespace columns
