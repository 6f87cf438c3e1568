#include "games/longho/long_ho_rules.h"

#include <cmath>

namespace long_ho {

Money cappedAmount(Money amount, Money balance)
{
    return std::clamp<Money>(amount, 0, std::max<Money>(balance, 0));
}

QString countdownText(int secondsLeft)
{
    return "00:" + QString("%1").arg(std::max(secondsLeft, 0), 2, 10, QChar('0'));
}

std::optional<QString> rankingKey(int resultType)
{
    if (resultType < 0 || resultType >= rankingCount)
        return std::nullopt;
    return QString("LHO_HAND_%1").arg(resultType);
}

Winner cheering(int longResultType, int hoResultType)
{
    if (longResultType == hoResultType)
        return Winner::Both;
    return longResultType > hoResultType ? Winner::Dragon : Winner::Tiger;
}

double switchAngle(double present)
{
    constexpr int nearZero = 5;
    return std::abs(int(present)) < nearZero ? 180 : 360;
}

} // namespace long_ho
