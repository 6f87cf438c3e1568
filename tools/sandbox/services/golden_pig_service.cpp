/*
 * Keeps one timed offer per player: a gift that can be bought for a smaller cost until it expires.
 * Queries, smashing and the refill timer all reach it through pigOf(), which creates the first
 * offer on demand. Smashing sets the gift to 0, and that, like expiry, is what lets refill() put
 * in a new one.
 */
#include "sandbox/services/golden_pig_service.h"

#include "core/string_class.h"
#include "sandbox/services/ledger.h"

namespace sandbox {
namespace {

constexpr int notEnoughMoney = 3;
constexpr int emptyPig = 4;
constexpr int hoursOpen = 3;

} // namespace

GoldenPigService::GoldenPigService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<HEV2_Request>("hev", 2, [this](const Call& call, Account& account, const HEV2_Request&) {
        const Pig& pig = pigOf(account);
        const qint64 left = std::max<qint64>(0, pig.endsAt - this->sandbox.time.unixTime());
        // The time goes out in milliseconds; the full three hours are 10,800,000, well within an
        // int.
        call.reply(HEV2_Response{left > 0 ? pig.gift : 0, pig.cost, int(left * 1000)});
    });
    sandbox.game.onPlayer<HEV1_Request>(
        "hev", 1, [this](const Call& call, Account& account, const HEV1_Request&) { smash(call, account); });
}

GoldenPigService::Pig& GoldenPigService::pigOf(const Account& account)
{
    const QString& userId = account.user.userId;
    if (!m_pigs.contains(userId))
        m_pigs.insert(userId, {30'000, 10'000, sandbox.time.unixTime() + hoursOpen * 3600});
    return m_pigs[userId];
}

void GoldenPigService::offerEvery(double seconds)
{
    sandbox.time.every(seconds, [this] { refill(); });
}

void GoldenPigService::refill()
{
    for (Connection* connection : sandbox.game.connections()) {
        Account* account = connection->account;
        if (!account)
            continue;
        // For a player without a pig this creates a full one, which the next test then skips, so a
        // first pig comes without a push.
        Pig& pig = pigOf(*account);
        if (pig.gift > 0 && pig.endsAt > sandbox.time.unixTime())
            continue;
        pig = {60'000, 20'000, sandbox.time.unixTime() + hoursOpen * 3600};
        connection->push("hev", 0, HEV0_Push{});
    }
}

void GoldenPigService::smash(const Call& call, Account& account)
{
    Pig& pig = pigOf(account);
    if (pig.gift <= 0 || pig.endsAt <= sandbox.time.unixTime())
        return call.fail(emptyPig, "The pig is empty");
    // The cost must be in hand before the gift is added: a first pig nets 20,000, but still needs
    // 10,000 up front.
    if (account.user.m < pig.cost)
        return call.fail(notEnoughMoney, "You do not have enough to smash the pig");
    Ledger& ledger = sandbox.service<Ledger>();
    ledger.move(account, MoneyType::Main, -pig.cost, "Golden pig", "The price of the smash");
    ledger.move(account, MoneyType::Main, pig.gift, "Golden pig", "What the pig held");
    // Emptied only after the gift is booked, since the move above reads it; a second smash then
    // fails until a refill.
    const Money gift = std::exchange(pig.gift, 0);
    call.reply(HEV1_Response{gift, "The pig gave you " + StringClass::FormatFormMoney(gift) + "."});
    ledger.push(account);
}

} // namespace sandbox
