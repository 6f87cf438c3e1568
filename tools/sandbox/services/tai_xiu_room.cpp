/*
 * Keeps a room's bets from the moment they are placed until the round is settled. takeBet checks a
 * bet and takes the money, then place, given by the caller, is to store it through add. settle
 * matches the two sides, writes the refunds into the bets and credits the accounts, so total gives
 * the full stakes before it and the matched stakes after it.
 */
#include "sandbox/services/tai_xiu_room.h"

#include <numeric>

namespace sandbox {
namespace {
constexpr Money minimumBet = 5;
}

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
    // On equal sides this picks Small, which does no harm as the excess is 0.
    const int larger = total(TXMSide::Big) > total(TXMSide::Small) ? TXMSide::Big : TXMSide::Small;
    // Must be worked out before the loop, because total subtracts the refunds written there.
    Money excess = qAbs(total(TXMSide::Big) - total(TXMSide::Small));
    // Goes from the newest bet back. With 100 then 50 on Big and 80 on Small, the excess is 70:
    // the 50 is refunded whole and 20 of the 100, leaving 80 against 80.
    for (auto bet = bets.rbegin(); bet != bets.rend(); ++bet) {
        if (bet->slotId == larger) {
            bet->refund = std::min(excess, bet->amount);
            excess -= bet->refund;
        }
    }

    QMap<QString, Play> plays;
    for (const Bet& bet : bets) {
        // The win includes the stake, which left the balance when the bet was taken. A bet of 100
        // with 20 refunded wins 160, and the balance rises by 180.
        const Money win = bet.slotId == winningSlotId ? 2 * (bet.amount - bet.refund) : 0;
        const QString userId = bet.account ? bet.account->user.userId : QString();
        if (bet.account)
            bet.account->balance(moneyType) += win + bet.refund;
        // Merges the bets of one player into one play. Bots have no user id, so their name alone
        // tells them apart.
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

namespace sandbox {

TXM3_Response TaiXiuRoom::add(const Bet& bet)
{
    bets.append(bet);
    // For a bot, total with a null account would give the whole side's sum, so only this bet's
    // amount is given.
    return {.userId = bet.account ? bet.account->user.userId : bet.name,
            .userName = bet.name,
            .slotId = bet.slotId,
            .bet = bet.amount,
            .totalUserInSlotBet = bet.account ? total(bet.slotId, bet.account) : bet.amount,
            .totalBet = total(bet.slotId),
            .roomId = roomId,
            .userBetCount = count(bet.slotId)};
}

void TaiXiuRoom::takeBet(const Call& call, Account& account, const TXM3_Request& request, bool isOpen,
                         const std::function<TXM3_Response(const Bet&)>& place)
{
    Money& balance = account.balance(moneyType);
    if (!isOpen)
        return call.fail(GameServer::refused, "Betting is closed");
    if (request.bet < minimumBet || (request.slotId != TXMSide::Big && request.slotId != TXMSide::Small))
        return call.fail(GameServer::refused, "That is not a valid bet");
    if (request.bet > balance)
        return call.fail(ErrorMessage::notEnoughMoney, "You do not have enough money for this bet");

    balance -= request.bet;
    TXM3_Response reply = place({&account, account.user.displayName, request.slotId, request.bet});
    reply.cash = balance;
    call.reply(reply);
}

} // namespace sandbox
