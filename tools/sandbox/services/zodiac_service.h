// Service "chd": the zodiac wheel. The user record counts the spins that are owed; each pays the prize of one of the
// twelve signs.
#pragma once

#include "network/chd.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class ZodiacService : public Service {
public:
    struct Prize {
        Money money{};
        Money moneyK{};
        int exp{};
    };
    // Sign by sign, as the wheel is drawn.
    static inline const QList<Prize> prizes{
        {2000, 0, 5},  {0, 1000, 5}, {5000, 0, 10}, {0, 2000, 10},  {1000, 500, 5}, {10000, 0, 20},
        {0, 5000, 20}, {3000, 0, 5}, {0, 500, 30},  {20000, 0, 10}, {0, 3000, 10},  {50000, 0, 50},
    };

    explicit ZodiacService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.onPlayer<EmptyRequest>(
            "chd", 0, [this](const Call& call, Account& account, EmptyRequest) { spin(call, account); });
    }

    // A test may fix the next sign.
    std::optional<int> nextSign;

private:
    void spin(const Call& call, Account& account)
    {
        if (account.user.chd <= 0)
            return call.fail(GameServer::refused, "No zodiac spin is owed");
        --account.user.chd;
        const int index = std::exchange(nextSign, std::nullopt).value_or(sandbox.random.between(0, 11)) % 12;
        const Prize& prize = prizes[index];
        account.user.m += prize.money;
        account.user.mk += prize.moneyK;
        account.user.exp += prize.exp;
        call.reply(
            CHD0_Response{UserResult{account.user.userId, account.user.displayName, account.user.m, account.user.mk},
                          {index, 0},
                          prize.exp,
                          prize.money,
                          prize.moneyK});
    }
};

} // namespace sandbox
