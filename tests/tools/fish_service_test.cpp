/*
 * Checks the sandbox's fish service twice: its odds by arithmetic alone, and its bookkeeping
 * through the client's own request classes. The fixture logs in and keeps the latest verdict and
 * the latest refusal, so each step sends a request, waits for the reply and compares. The long
 * test is one running account, in which later balances build on the earlier steps.
 */
#include "controllers/api/fis.h"
#include "sandbox/services/fish_service.h"
#include "sandbox/services/pot_service.h"
#include "support/journey.h"
#include "ui/view_base.h"

namespace {

using sandbox::FishService;

TEST(FishServiceOdds, EveryKindReturnsLessThanItCosts)
{
    sandbox::Sandbox sandbox(1);
    FishService& fish = sandbox.service<FishService>();
    for (int level = 0; level < FishService::betValues.size(); ++level)
        for (const fis::Fish& kind : FishService::fishes) {
            // A kill takes 1 / chance shots on average, and a kind that needs several bullets
            // costs the earlier ones on top: 3 bullets at a chance of 0.25 cost 2 + 4 = 6 stakes.
            // A bullet count of 0 is reckoned as 1. The jackpot fish is weighed by the seed of its
            // level's pot instead of a multiplier.
            const double chance = fish.killChance(kind, level);
            const Money bet = FishService::betValues[level];
            const double pays = kind.id == fis::jackpotId ? double(FishService::potSeed[level]) : bet * kind.mul;
            const double costs = bet * (std::max(kind.bullet, 1) - 1 + 1 / chance);
            EXPECT_GT(chance, 0);
            // The small margin is for rounding, as a kind may return exactly the allowed rate.
            EXPECT_LE(pays / costs, FishService::returnRate + 1e-9) << kind.id << " at level " << level;
        }
}

struct FishServiceWire : Journey {
    FishServiceWire()
    {
        startLoggedIn();
        view = Node::create<ViewBase>(show("Item {}"));
        // Starts without fish coins so that the first hit is refused.
        account().user.x = 0;
        // `hit` is optional because it needs the view, which exists only after the login.
        hit.emplace(
            view, [this](const FIS2_Response& reply) { verdict = reply; },
            [this](const ErrorMessage& error) { refusal = error; });
    }
    sandbox::Account& user() { return account(); }

    ViewBase* view = nullptr;
    std::optional<FIS2_Response> verdict;
    std::optional<ErrorMessage> refusal;
    std::optional<FISFishDieApi> hit;
};

TEST_F(FishServiceWire, HitsCostTheirBetAndKillsPayByTheKind)
{
    FishService& fish = sandbox.service<FishService>();
    // Both the purchase and the exchange write their reply here, so it holds whichever was
    // answered last.
    std::optional<FIS10_Response> balances;
    FISCashInApi buy{view, [&](const FIS10_Response& reply) { balances = reply; }};
    FISExchangeApi exchange{view, [&](const FIS11_Response& reply) { balances = reply; }};
    const Money money = user().user.m;

    hit->sendHit(3, 100, 1);
    wait(1);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->code, 6) << "no fish coins yet";

    buy.sendRequest(Money(5000));
    wait(1);
    ASSERT_TRUE(balances);
    EXPECT_EQ(balances->xu, 5000);
    EXPECT_EQ(balances->money, money - 5000);

    hit->sendHit(3, 100, 1);
    wait(1);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->fishId, -1);
    EXPECT_EQ(verdict->xu, 4900);

    // Fixes the outcome of the next hit. The stake is taken and the prize added separately, so
    // `inc` is the full 300 and the coins go from 4,900 to 5,100.
    fish.nextKills = {true};
    hit->sendHit(3, 100, 0);
    wait(1);
    EXPECT_EQ(verdict->fishId, 3);
    EXPECT_EQ(verdict->inc, 300);
    EXPECT_EQ(verdict->xu, 4900 - 100 + 300);
    EXPECT_TRUE(verdict->bot.isEmpty());

    // The jackpot fish pays the pot of the level, which starts again.
    Money& pot = sandbox.service<sandbox::PotService>().change("fis").money[1];
    // `pot` is a reference into the pot service, so the check after the kill sees the service's
    // own value. Two coins of the stake of 100 join the pot before it is paid, hence 777,002.
    pot = 777'000;
    fish.nextKills = {true};
    hit->sendHit(0, 100, 0);
    wait(1);
    EXPECT_EQ(verdict->inc, 777'002) << "with the share of its own stake";
    EXPECT_EQ(pot, FishService::potSeed[1]);
    const Money xu = user().user.x;

    // A computer seat's shot costs nothing, pays nobody and leaves the pot alone.
    fish.nextKills = {true};
    // The prize of 100 stakes is reported for the seat to show, yet the player's coins stay as
    // they were.
    hit->sendBotHit(16, 1000, 0, "Bot Dara", 2);
    wait(1);
    EXPECT_EQ(verdict->inc, 100'000);
    EXPECT_EQ(verdict->bot, "Bot Dara");
    EXPECT_EQ(verdict->pos, 2);
    EXPECT_EQ(user().user.x, xu);

    // An earlier refusal is still stored and would satisfy the check, so it is cleared before each
    // request that must be refused.
    refusal.reset();
    hit->sendBotHit(1, 10, 0, " ", 2);
    wait(1);
    EXPECT_TRUE(refusal) << "a blank name is no seat";
    // An unknown fish, a stake that is no level and a negative stake; the balance after the loop
    // shows that none of them cost or earned anything.
    for (const auto& [id, bet] : {std::pair{99, Money(100)}, {1, Money(7)}, {1, Money(-100)}}) {
        refusal.reset();
        hit->sendHit(id, bet, 0);
        wait(1);
        EXPECT_TRUE(refusal) << id << " " << bet;
    }
    EXPECT_EQ(user().user.x, xu);

    // One coin more than the player has. A refusal does not reach the reply callback, so
    // `balances` still shows the purchase.
    exchange.sendRequest(xu + 1);
    wait(1);
    EXPECT_EQ(balances->xu, 5000) << "refused: code 3";
    exchange.sendRequest(xu);
    wait(1);
    EXPECT_EQ(balances->xu, 0);
    EXPECT_EQ(balances->money, user().user.m);

    std::optional<QList<FIS4_Response>> history;
    FISHistoryApi historyApi{view, [&](const QList<FIS4_Response>& rows) { history = rows; }};
    historyApi.sendRequest(0, 8);
    wait(1);
    ASSERT_TRUE(history);
    // The newest row comes first. The refused requests and the computer seat's shot have left no
    // row.
    ASSERT_EQ(history->size(), 4);
    EXPECT_EQ(history->at(0).type, FisHistoryType::Exchanged);
    EXPECT_EQ(history->at(1).add, 777'002);
    EXPECT_EQ(history->at(3).type, FisHistoryType::Bought);
}

} // namespace
