// Service "spd": the daily wheel. A login that owes a spin says so in the user record; the spin pays one of ten
// sectors and the player's record is pushed again.
#pragma once

#include "core/string_class.h"
#include "network/inf.h"
#include "network/spd.h"
#include "sandbox/sandbox.h"

namespace sandbox {

class DailyWheelService : public Service {
public:
    struct Sector {
        int moneyType = 0; // 2 for experience
        Money amount{};
    };
    // As the wheel is drawn.
    static inline const QList<Sector> sectors{{0, 1000}, {1, 500},  {0, 2000}, {2, 10},    {0, 5000},
                                              {1, 1000}, {0, 1000}, {2, 20},   {0, 10000}, {1, 2000}};

    explicit DailyWheelService(Sandbox& sandbox) : Service(sandbox)
    {
        sandbox.game.onPlayer<SPD1_Request>(
            "spd", 1, [this](const Call& call, Account& account, SPD1_Request) { spin(call, account); });
    }

    // A test may fix the next sector.
    std::optional<int> nextSector;

private:
    void spin(const Call& call, Account& account)
    {
        if (!account.user.spin)
            return call.fail(GameServer::refused, "There is no free spin for you today");
        account.user.spin = false;
        const int index = std::exchange(nextSector, std::nullopt).value_or(sandbox.random.between(0, 9)) % 10;
        const Sector& sector = sectors[index];
        QString prize;
        if (sector.moneyType == 2) {
            account.user.exp += int(sector.amount);
            prize = QString::number(sector.amount) + " EXP";
        } else {
            account.balance(sector.moneyType) += sector.amount;
            prize = StringClass::FormatFormMoney(sector.amount) + (sector.moneyType == 0 ? " Gem" : " Gom");
        }
        call.reply(SPD1_Response{"Today's wheel gives you " + prize + ".", index});
        if (call.connection)
            call.connection->push("inf", 0, INF0_Push{account.user, std::nullopt});
    }
};

} // namespace sandbox
