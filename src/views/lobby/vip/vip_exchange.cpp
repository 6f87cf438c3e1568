/*
 * Turns typed text into points, and points into money at the player's own rate.
 */
#include "views/lobby/vip/vip_exchange.h"

namespace VipExchange {

std::optional<int> pointsOf(const QString& text)
{
    bool isNumber = false;
    // "1 500" reads as 1500; "12a", blank text or a number beyond int gives nothing.
    const int points = QString(text).remove(' ').toInt(&isNumber);
    return isNumber ? std::optional(points) : std::nullopt;
}

Money moneyFor(const VPP0_Response& status, int points)
{
    if (status.currentVip < 0 || status.currentVip >= status.info.size())
        return 0;
    return Money(points) * Money(status.info[status.currentVip].value);
}

} // namespace VipExchange
