/*
 * Calculations without state, used by the table, the main window and the popups; odd input is
 * brought into range instead of being reported.
 */
#include "games/longho/long_ho_rules.h"

#include "network/card.h"

#include <cmath>

namespace long_ho {

Money cappedAmount(Money amount, Money balance)
{
    // The balance is raised to 0 first because std::clamp needs its lower bound not above the
    // upper: amount 500 with balance -20 gives 0.
    return std::clamp<Money>(amount, 0, std::max<Money>(balance, 0));
}

QString countdownText(int secondsLeft)
{
    // 7 gives "00:07", -3 gives "00:00", and 120 gives "00:120", as minutes are not split off.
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

QStringList cardPictures(const QStringList& hand)
{
    QStringList pictures;
    for (const QString& name : hand.mid(0, handSlots)) {
        const std::optional<Card> card = Card::fromWire(name);
        const bool exists =
            card && card->CardNumber >= 1 && card->CardNumber <= 13 && card->CardType >= 0 && card->CardType <= 3;
        pictures << (exists ? QString("card/card_%1_%2").arg(card->CardNumber).arg(card->CardType) : "card/card_back");
    }
    return pictures;
}

Money stakeOn(const QList<MyBet>& bets, bool onDragon)
{
    Money sum = 0;
    for (const MyBet& bet : bets) {
        // Negative bets count as 0, and a sum that would overflow returns the largest Money
        // instead of wrapping.
        if ((bet.slotId == 0) == onDragon && qAddOverflow(sum, std::max<Money>(bet.bet, 0), &sum))
            return std::numeric_limits<Money>::max();
    }
    return sum;
}

double switchAngle(double present)
{
    constexpr int nearZero = 5;
    // Expects an angle already folded below a full turn: 3 gives 180, 180 gives 360.
    return std::abs(int(present)) < nearZero ? 180 : 360;
}

} // namespace long_ho
