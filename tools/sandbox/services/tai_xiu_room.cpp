#include "sandbox/services/tai_xiu_room.h"

#include <numeric>

namespace sandbox {

int winningSide(const QList<int>& dice)
{
    return std::reduce(dice.begin(), dice.end()) >= TXMSide::leastBigSum ? TXMSide::Big : TXMSide::Small;
}

Money TaiXiuRoom::total(int slotId, const Account* account) const
{
    Money sum = 0;
    for (const Bet& bet : bets) {
        if (bet.slotId == slotId && (!account || bet.account == account))
            sum += bet.amount - bet.refund;
    }
    return sum;
}

int TaiXiuRoom::count(int slotId) const
{
    return int(std::ranges::count(bets, slotId, &Bet::slotId));
}

QList<Play> TaiXiuRoom::settle(int winningSlotId)
{
    const int larger = total(TXMSide::Big) > total(TXMSide::Small) ? TXMSide::Big : TXMSide::Small;
    Money excess = qAbs(total(TXMSide::Big) - total(TXMSide::Small));
    for (auto bet = bets.rbegin(); bet != bets.rend(); ++bet) {
        if (bet->slotId == larger) {
            bet->refund = std::min(excess, bet->amount);
            excess -= bet->refund;
        }
    }

    QMap<QString, Play> plays;
    for (const Bet& bet : bets) {
        const Money win = bet.slotId == winningSlotId ? 2 * (bet.amount - bet.refund) : 0;
        const QString userId = bet.account ? bet.account->user.userId : QString();
        if (bet.account)
            bet.account->balance(moneyType) += win + bet.refund;
        Play& play = plays[userId + bet.name];
        play.userId = userId;
        play.displayName = bet.name;
        play.bets.append({bet.slotId, bet.amount});
        play.win += win;
        play.refund += bet.refund;
    }
    return plays.values();
}

} // namespace sandbox
