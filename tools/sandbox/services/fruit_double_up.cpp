/*
 * Plays one double-or-nothing round on a pending win: it checks the stake, takes it, draws a
 * number from 1 to 12, pays, and logs the play. On a refusal the call has already been failed and
 * nothing is returned; on success the reply is left to the caller to send.
 */
#include "sandbox/services/fruit_double_up.h"

#include "sandbox/services/play_log.h"

namespace sandbox {

UserResult fruitBalances(const Account& account)
{
    return {account.user.userId, account.user.displayName, account.user.m, account.user.mk};
}

std::optional<XES3_Response> drawDoubleUp(Sandbox& sandbox, const Call& call, Account& account, int big, Money credit,
                                          FruitStake stake, std::optional<int>& fixedDraw, qint64 roundId)
{
    if (stake.pendingWin <= 0) {
        call.fail(GameServer::refused, "There is no win to double");
        return std::nullopt;
    }
    // The stake is counted in credits and may reach twice the pending win: with 50 pending, 1 to
    // 100 is accepted.
    if (credit < 1 || credit > 2 * stake.pendingWin || (big != 0 && big != 1)) {
        call.fail(GameServer::refused, "That stake cannot be doubled");
        return std::nullopt;
    }
    Money& balance = account.balance(stake.moneyType);
    const Money coins = credit * stake.creditPrice;
    if (balance < coins) {
        call.fail(ErrorMessage::notEnoughMoney, "Not enough money for this stake");
        return std::nullopt;
    }
    balance -= coins;
    // A fixed draw serves one round and is held within 1 to 12. The random number is drawn even
    // when a fixed one is used. The balance noted here is after the stake but before any win.
    XES3_Response reply{
        .value = std::clamp(std::exchange(fixedDraw, std::nullopt).value_or(sandbox.random.between(1, 12)), 1, 12),
        .moneyAfterBet = balance};
    // Six numbers win on either side. At a credit price of 100, a stake of 50 costs 5000 and a win
    // returns 10000.
    const bool won = big == 1 ? reply.value >= 7 : reply.value <= 6;
    reply.win = won ? 2 * credit : 0;
    balance += reply.win * stake.creditPrice;
    reply.user = fruitBalances(account);
    stake.pendingWin = reply.win;
    sandbox.service<PlayLog>().record({.gameId = stake.gameId,
                                       .roundId = QString::number(roundId),
                                       .moneyType = stake.moneyType,
                                       .results = {int(reply.value)},
                                       .resultText = big == 1 ? "big" : "small",
                                       .plays = {{.userId = account.user.userId,
                                                  .displayName = account.user.displayName,
                                                  .bets = {{big, coins}},
                                                  .win = reply.win * stake.creditPrice}}});
    return reply;
}

} // namespace sandbox
